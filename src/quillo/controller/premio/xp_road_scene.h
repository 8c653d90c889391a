#pragma once

#include <vector>

#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/premio/quillo_xp_road_controller.h"
#include "quillo/controller/scene/quillo_base_scene.h"

namespace Velkor::Quillo::View {
class XpRoadSceneView;
class XpRoadTabBarView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class BaseHeaderSetup;

/// Every level of the game, as a road of cards. Opened with a prize, it walks through the levels that the prize's XP
/// has reached and hands over what they give; otherwise the player just looks around.
class XpRoadScene : public QuilloBaseOverlayScene<XpRoadSceneData> {
    REFLECTED(XpRoadScene);

public:
    Task<> Load() override;
    Task<> DidAppear() override;
    Task<> WillDisappear() override;
    void OnBackClick() override { Close(); }

private:
    using Card = Ref<QuilloXpRoadData>;

    int StartingLevel() const;
    int HeaderOrder() const { return HeaderSortingOrder_ + SceneData()->SortingOrder; }
    void PrepareLevelUp();
    Task<> ShowCards();
    std::vector<Card> BuildCards(const std::vector<Ref<Domain::Categoria>>& categories) const;
    void RecordUnlocks(const std::vector<Card>& cards) const;
    void ShowBottomCard();
    void UpdateHeaderAndNavbar(bool showNavbar, bool showHeader);
    Task<> Close();
    bool ReachedMissions() const;
    Task<> LoadMissions();
    void ShowBaseCanvas(bool shown) const;

    /// Above the road and its open card.
    int HeaderSortingOrder_ = 0;
    Handle<View::XpRoadTabBarView> XpRoadTabBarView_;
    Handle<QuilloXpRoadController> QuilloXpRoadController_;
    Handle<View::XpRoadSceneView> XpRoadSceneView_;
    Handle<Engine::ButtonController> ContinueButton_;

    Weak<BaseHeaderSetup> PrizeHeader_;
    bool SceneInteractable_ = false;
    /// The levels that the prize has reached.
    std::vector<int> CurrentLevelUps_;
};

}  // namespace Velkor::Quillo::Controller
