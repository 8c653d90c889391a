#pragma once

#include <vector>

#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/view/widgets/dynamic_content_scroll.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Tamsel::Util {
class SafeArea;
}

namespace Velkor::Quillo::Domain {
class Categoria;
class LevelInfo;
class PlayerLevel;
class PremiacaoRecebida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class ButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class XpRoadCardLayoutAdjuster;
class XpRoadCardView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class PremiosHolderController;
class SparePrizeItems;
struct SpareNeeds;

/// Takes whether to show the tab bar, and whether to show the header.
using HeaderAndNavbarAction = Action<bool, bool>;

/// One level of the road: what it gives, and how far the player is on the way to it.
class QuilloXpRoadData : public View::DynamicContentData {
public:
    /// With a received prize the bar shows that prize's XP, and otherwise the player's.
    QuilloXpRoadData(Ref<Domain::LevelInfo> levelInfo, const Domain::PlayerLevel& playerLevel,
                     const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida, Ref<Domain::Categoria> categoria,
                     std::vector<Domain::FeatureType> features);

    void Expand() override;
    void Collapse() override;

    float StartingXpPercentage = 0;
    float EndingXpPercentage = 0;
    const Ref<Domain::LevelInfo> LevelInfo;
    const Ref<Domain::Categoria> Categoria;
    const std::vector<Domain::FeatureType> Features;
    int StartingXp = 0;
    int EndingXp = 0;
    const int TotalXp;
    /// The card takes part in this level-up.
    bool CardHasReward = false;
    /// Its bar has finished moving.
    bool XpUpdated = false;

private:
    void StandAt(float percentage, int xp);
};

/// The card of a level, which opens to hand over its prizes when that level is reached.
class QuilloXpRoadItem : public View::DynamicContentItem<QuilloXpRoadData> {
    REFLECTED(QuilloXpRoadItem);

public:
    void Setup(const Handle<NavigableScene>& scene, HeaderAndNavbarAction updateHeaderAndNavbarState);
    /// Shows or hides the card and its bar; assets can bind it.
    void ToggleContent(bool value);
    /// The prizes and the head's pattern of every card set aside there what a level leaves over, and take from there
    /// what the next one needs.
    void ShareSpares(const Ref<SparePrizeItems>& prizes, const Ref<SparePrizeItems>& pattern) const;
    /// Makes one hidden item for the shared spares, when they hold fewer of a kind than needed; false when they lack
    /// none.
    bool PrepareSpare(const Handle<GameObject>& shelf, const SpareNeeds& needs) const;

private:
    void OnCardDataUpdate() override;
    void ChangeStatus(bool locked) override;
    void OnContentBarAnimate() override;
    void DynamicContentBarAnimationFinished() override;
    void OnUnlockPlay(Action<> onComplete) override;
    void OnExpand(Action<> onCollapseStart, Action<> onCollapseEnd) override;
    void Collect();
    void OnCollapse();
    void OnCollapsed();
    void ShowXp();
    void Fill(PremiosHolderController& prizes) const;

    Handle<Engine::ButtonController> ButtonController_;
    Handle<Engine::TextController> LevelText_;
    Handle<Engine::TextController> XpText_;
    Handle<View::XpRoadCardView> XpRoadCardView_;
    Handle<View::XpRoadCardLayoutAdjuster> XpRoadCardLayoutAdjuster_;
    Handle<Canvas> CardCanvas_;
    int CardCanvasCollectOrder_ = 0;
    Handle<PremiosHolderController> CollapsedPremiosHolderController_;
    Handle<PremiosHolderController> BgPremiosHolderController_;
    Handle<PremiosHolderController> ExpandedPremiosHolderController_;

    Handle<NavigableScene> Scene_;
    Handle<Engine::IAudioManager> AudioManager_;
    Action<> OnCollapseStart_;
    Action<> OnCollapseEnd_;
    HeaderAndNavbarAction UpdateHeaderAndNavbarState_;
};

/// The list of level cards, which opens on the next level.
class QuilloXpRoadController : public View::DynamicContentScroll<QuilloXpRoadData, QuilloXpRoadItem> {
    REFLECTED(QuilloXpRoadController);

public:
    /// `focusedLevel` is the one that the player has, or had before the level-up.
    void Setup(std::vector<Ref<QuilloXpRoadData>> xpRoadDataList, const Handle<NavigableScene>& scene, int focusedLevel,
               HeaderAndNavbarAction updateHeaderAndNavbarState);
    /// Lets the lowest cards be scrolled above the continue card.
    void UpdateBottomMinPosition() { ContentRectMinPosOffset = BottomOffset_; }

private:
    void OnAnimationStarted() override;
    void ContentUpdate(const Handle<QuilloXpRoadItem>& item, int index);
    /// In the frames in which nothing opens, makes ahead, one a frame, the prize items that the most crowded stretch
    /// of cards could need, so that the cards that scrolling brings into view are filled without making them.
    Task<> PrepareSpares();

    Handle<Tamsel::Util::SafeArea> SafeArea_;
    /// Dims the road behind an open card.
    Handle<View::KinematorBase> BgKinemator_;
    Vector2 BottomOffset_{0};

    std::vector<Ref<QuilloXpRoadData>> XpRoadDataList_;
    Ref<SparePrizeItems> SparePrizes_;
    Ref<SparePrizeItems> SparePatternPrizes_;
    /// Where the spares made ahead wait, hidden.
    Handle<GameObject> SpareShelf_;
    Handle<NavigableScene> Scene_;
    HeaderAndNavbarAction UpdateHeaderAndNavbarState_;
};

}  // namespace Velkor::Quillo::Controller
