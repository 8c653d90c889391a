/*
 * Picks one of four modal templates from the pending league result, instantiates it under a holder
 * and drives it from load to close. DidLoad creates and initialises the modal, and WillAppear then
 * plays a sound and shows it, so the first must have run before the second. The player leaves
 * through Hide or Collect on the modal. Both are handed Close as their callback, which pops the
 * overlay with a result.
 */
#include "base/field_table.h"
#include "engine/render/screen.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/home/home_extensions.h"
#include "quillo/controller/ranking/liga_resultado_modal_controller.h"
#include "quillo/controller/ranking/ranking_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/liga/i_ranking_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

/// Shows the result that the ranking service holds. The navigation scene marks it as seen.
class LigaResultadoScene : public QuilloBaseOverlayScene<LigaResultadoSceneData> {
    REFLECTED(LigaResultadoScene);

public:
    Task<> DidLoad() override {
        const auto ligaResultado = GetService<IRankingService>()->LigaResultadoToBeSeen();
        // The banner service takes a width in dp, so the pixel width is converted before the call.
        const float screenWidth = HomeExtensions::ConvertPixelsToDp(static_cast<float>(Screen::Current().Width()));
        const float bannerSize =
            GetService<IQuilloAdService>()->GetPlacementService<IHomeBannerService>()->GetBannerHeightInDp(screenWidth);

        LigaResultadoModalController_ = Instantiate(TemplateFor(*ligaResultado), ModalControllerHolder_);
        LigaResultadoModalController_->Init(ligaResultado, this, bannerSize,
                                            Bind(this, &LigaResultadoScene::OnBackClick),
                                            Bind(this, &LigaResultadoScene::OnCollectClick));
        return CompletedTask();
    }

    Task<> WillAppear() override {
        GetManager<Engine::IAudioManager>()->PlaySound(Engine::SoundEffects::ModalAviso);
        LigaResultadoModalController_->Show();
        return CompletedTask();
    }

    // Close goes to Hide as a callback instead of being called here, which leaves the moment of
    // popping the overlay to the modal.
    void OnBackClick() override { LigaResultadoModalController_->Hide(Bind(this, &LigaResultadoScene::Close)); }

private:
    Handle<LigaResultadoModalController> TemplateFor(const Domain::LigaResultado& resultado) const {
        using enum Domain::Transferencia;
        switch (resultado.Transferencia) {
            case Promovido:
                // The welcome needs both conditions. A Bronze promotion without the flag, or a
                // flagged promotion to Silver, gets the promoted template.
                return resultado.PrimeiraVezNaLiga && resultado.TierAtual == Domain::TierLiga::Bronze
                           ? WelcomeTemplate_
                           : PromotedTemplate_;
            case Mantido:
                return KeptTemplate_;
            case Rebaixado:
                return RelegatedTemplate_;
            default:
                // Thrown before anything is instantiated, since DidLoad evaluates this method as
                // an argument of Instantiate.
                throw ArgumentOutOfRangeError("Transferencia");
        }
    }

    void OnCollectClick() { LigaResultadoModalController_->Collect(Bind(this, &LigaResultadoScene::Close)); }
    // A deeplink leaves by the same path as the back button, and the result passed in is not used.
    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>&) override { OnBackClick(); }
    // Either way out ends the lift of the counters that the prize flew to, or their plus buttons stay dead.
    void Close() {
        PopOverlay(New<LigaResultadoResult>());
        HeaderController()->HighlightCurrencies(false);
    }

    Handle<RectTransform> ModalControllerHolder_;
    Handle<LigaResultadoModalController> RelegatedTemplate_;
    Handle<LigaResultadoModalController> WelcomeTemplate_;
    Handle<LigaResultadoModalController> KeptTemplate_;
    Handle<LigaResultadoModalController> PromotedTemplate_;

    // The instance that DidLoad makes from the chosen template. Unlike the templates, it is not in
    // the field table.
    Handle<LigaResultadoModalController> LigaResultadoModalController_;
};

FIELD_TABLE(LigaResultadoScene, (QuilloOverlayScene), ModalControllerHolder_, RelegatedTemplate_, WelcomeTemplate_,
            KeptTemplate_, PromotedTemplate_);

}  // namespace Velkor::Quillo::Controller
