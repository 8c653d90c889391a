/*
 * An overlay that starts collecting when it is dismissed, and closes once that is done. The
 * private steps form a chain from OnBackClick through Collect to OnCollected, and share the result
 * that DidLoad stores, so none of them may run before it.
 */
#pragma once

#include "quillo/controller/marathon/marathon_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"

namespace Velkor::Quillo::Engine {
class ButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class PremioView;
class RankingItemView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class MarathonScoreHolderController;
class PremiosHolderController;

/// The player's final standing in a marathon, and its prize, which the server has already credited.
class MarathonPrizeScene : public QuilloBaseOverlayScene<MarathonPrizeSceneData> {
    REFLECTED(MarathonPrizeScene);

public:
    Task<> DidLoad() override;
    Task<> DidAppear() override;
    Task<> OnOverlayExit() override;
    void OnBackClick() override;

private:
    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) override;
    // True if the prize holds xp, has raised the player's level and the xp road is enabled.
    bool LeadsToXpRoad() const;
    void Collect();
    void OnCollected();

    Handle<Engine::TextController> PlayerPosition_;
    Handle<View::RankingItemView> RankingItemView_;
    Handle<MarathonScoreHolderController> ScoreHolder_;
    Handle<Engine::ButtonController> ConfirmButton_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<View::PremioView> PremioView_;
    Handle<PremiosHolderController> PremiosHolderController_;

    Ref<Domain::MarathonRankingResultado> Resultado_;
    // Set by Collect and not cleared again; from then on OnBackClick does nothing.
    bool Collecting_ = false;
};

}  // namespace Velkor::Quillo::Controller
