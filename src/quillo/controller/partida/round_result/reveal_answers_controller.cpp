/*
 * Offers the round's right answers in exchange for an ad. Init asks the placement service whether
 * there is an offer, a tap leads through TakeOffer to the ad overlay, and RevealAnswersCallback
 * passes a watched ad on to the owner's action. OfferEnabled_ and SkippedAd_ start out equal and
 * part later: the tap clears one, the watched ad the other.
 */
#include "quillo/controller/partida/round_result/reveal_answers_controller.h"

#include "base/field_table.h"
#include "quillo/controller/ads/ads_scene_data.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/ads/placement_services.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(RevealAnswersController, (Component), RevealAnswersButton_);

Handle<RevealAnswersController> RevealAnswersController::Init(const Handle<NavigableScene>& scene,
                                                              const Ref<Domain::RodadaResultado>& rodadaResultado,
                                                              Action<> revelarRespostas) {
    Scene_ = scene;
    RodadaResultado_ = rodadaResultado;
    RevelarRespostas_ = std::move(revelarRespostas);
    const auto placement =
        scene->GetService<Service::IQuilloAdService>()->GetPlacementService<Service::IRevealAnswersRewardedService>();
    RevealAnswersRewardedService_ = placement;
    RevealAnswersButton_->Init(Bind(this, &RevealAnswersController::TakeOffer),
                               scene->GetManager<Engine::IAudioManager>());
    // An offer that could be shown counts as skipped from the start, until TakeOffer clears
    // SkippedAd_.
    SkippedAd_ = OfferEnabled_ = placement->CanShowOffer(placement->GetParams(rodadaResultado), /*tagEvent=*/true);
    SetupButton(OfferEnabled_);
    return this;
}

void RevealAnswersController::SetupButton(bool active) {
    // OfferEnabled_ has the last word, so an owner that turns its controls back on after the ad
    // can't revive a spent offer.
    RevealAnswersButton_->SetInteractable(active && OfferEnabled_);
}

void RevealAnswersController::CheckSkippAd() {
    if (SkippedAd_) RevealAnswersRewardedService_->SkippedOffer();
}

void RevealAnswersController::TakeOffer() {
    SkippedAd_ = false;
    const auto ad = New<FullScreenAdSceneData>(RevealAnswersRewardedService_,
                                               RevealAnswersRewardedService_->GetParams(RodadaResultado_),
                                               Bind(this, &RevealAnswersController::RevealAnswersCallback));
    Scene_->PushOverlay(ad, /*withVisibleOverlay=*/false);
}

void RevealAnswersController::RevealAnswersCallback(bool didWatch) {
    // An ad left early keeps OfferEnabled_ true, so the button can be used again.
    if (!didWatch) return;
    OfferEnabled_ = false;
    SetupButton(false);
    RevelarRespostas_();
}

}  // namespace Velkor::Quillo::Controller
