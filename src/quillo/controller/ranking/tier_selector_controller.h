#pragma once

#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/domain/liga/player_liga.h"

namespace Velkor::Quillo::Engine {
class TextController;
}
namespace Velkor::Quillo::View {
class TierIconView;
class TierSelectorView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class ContainerLoadingController;
class TierItemController;
class TierPrizesController;

/// A tier's name and prizes, which it loads behind an inline spinner. It starts hidden.
class TierInfoController : public Component {
    REFLECTED(TierInfoController);

public:
    void Init(const Handle<NavigableScene>& scene);
    /// Ends after the first attempt; a failure stays on show with its retry button.
    Task<> Show(Domain::TierLiga tier);
    void Hide() { SetActive(false); }

private:
    Task<> GetTierInfo(Domain::TierLiga tier);

    Handle<GameObject> TierContent_;
    Handle<View::TierIconView> TierIconView_;
    Handle<Engine::TextController> TierNameText_;
    Handle<TierPrizesController> TierPrizesController_;
    Handle<ContainerLoadingController> ContainerLoading_;

    Handle<NavigableScene> Scene_;
};

/// The strip of tiers. One above the player's shows its prizes in place of the league's list.
class TierSelectorController : public Component {
    REFLECTED(TierSelectorController);

public:
    void Init(Domain::TierLiga tierAtual, const Handle<NavigableScene>& scene);

private:
    void ShowLeagueListing();
    Task<> ShowTierInfo(Domain::TierLiga tier);

    Handle<RectTransform> TierHolder_;
    Handle<TierItemController> ItemTemplate_;
    Handle<TierInfoController> TierInfoController_;
    Handle<GameObject> LeagueListing_;
    Handle<View::TierSelectorView> CurrentLeagueView_;

    Handle<RectTransform> CurrentLeagueRect_;
};

}  // namespace Velkor::Quillo::Controller
