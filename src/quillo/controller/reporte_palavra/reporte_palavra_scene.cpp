/*
 * Runs a small dialog through three layouts: short at first, tall once the words are listed, and a
 * success layout after the service has accepted the report. The list controller holds the player's
 * choice, and each tap on the continue button asks it whether to list the words or to send.
 * Sending is a coroutine that ends in the success layout, in a retry offer or, if the scene is
 * gone, in nothing.
 */
#include "base/field_table.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/reporte_palavra/reporte_palavra_list_controller.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/partida/i_palavra_service.h"
#include "quillo/view/report/report_pop_up_view.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;
using View::ReportPreset;

/// The overlay in which the player disputes the verdict on a word. Its opener never learns whether a report was sent.
class ReportePalavraScene : public NavigableBaseScene<ReportePalavraSceneData> {
    REFLECTED(ReportePalavraScene);

public:
    Task<> DidLoad() override;
    // Closes through the navigation lock, so a second tap while the overlay is closing is dropped,
    // as is one before DidAppear has run.
    void OnBackClick() override { PopOverlay(); }

private:
    void OnContinueClick();
    void ListarPalavras();
    Task<> ReportarPalavra();
    void OnFinishedReport();

    Handle<View::ReportWordPopUpView> PopUpView_;
    Handle<ReportePalavraListController> ReportePalavraListController_;
    Handle<Engine::ButtonController> CancelReportButton_;
    Handle<Engine::ButtonController> ContinueButton_;
    Handle<Engine::ButtonController> CloseButton_;
};

FIELD_TABLE(ReportePalavraScene, (NavigableScene), PopUpView_, ReportePalavraListController_, CancelReportButton_,
            ContinueButton_, CloseButton_);

Task<> ReportePalavraScene::DidLoad() {
    co_await NavigableBaseScene::DidLoad();
    const auto audio = GetManager<Engine::IAudioManager>();
    PopUpView_->SetLayout(ReportPreset::ReportShort);
    ReportePalavraListController_->Init(SceneData()->ReportOptions, SceneData()->Respostas);
    CancelReportButton_->Init(Bind(this, &ReportePalavraScene::OnBackClick), audio);
    CloseButton_->Init(Bind(this, &ReportePalavraScene::OnBackClick), audio);
    ContinueButton_->Init(Bind(this, &ReportePalavraScene::OnContinueClick), audio);
    ContinueButton_->SetTextKey(TextKey::word_report_modal_confirm_button);
}

void ReportePalavraScene::OnContinueClick() {
    // Until the list controller has enough to report, a tap only moves the dialog on to the word
    // list; the same button then sends on a later tap.
    if (!ReportePalavraListController_->CanReport()) return ListarPalavras();
    // Nothing awaits this task, so ReportarPalavra has to deal with a failed response and a
    // destroyed scene itself.
    ReportarPalavra();
}

void ReportePalavraScene::ListarPalavras() {
    PopUpView_->SetLayout(ReportPreset::ReportTall);
    ReportePalavraListController_->ListarPalavras();
}

Task<> ReportePalavraScene::ReportarPalavra() {
    const auto data = SceneData();
    // Words and reason are read once, before the request, so the analytics event and the service
    // get the same selection.
    const auto palavras = ReportePalavraListController_->SelectedPalavras();
    const auto reason = ReportePalavraListController_->SelectedReportReason();
    GetService<Service::IQuilloAnalyticsService>()->report_word(
        data->Partida, data->Letter.value_or(""), data->Categoria, palavras, SceneId::ReportePalavra, reason);

    auto loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<Service::IPalavraService>()->ReportarPalavra(
        data->GameMode, data->Categoria, palavras, reason);
    // Released ahead of the checks below, so the loading display ends on every path, including a
    // destroyed scene or a retry offer.
    loading.Release();
    if (SceneDestroyed()) co_return;
    if (!response.Ok)
        co_return co_await Engine::OfferRetry(*this, response, Bind(this, &ReportePalavraScene::ReportarPalavra));
    OnFinishedReport();
}

void ReportePalavraScene::OnFinishedReport() {
    PopUpView_->SetLayout(ReportPreset::ReportSuccesful);
    ContinueButton_->SetTextKey(TextKey::word_report_modal_ok_button);
    // Binds the button anew to closing. With the binding from DidLoad, a tap on it would send the
    // same report again.
    ContinueButton_->Init(Bind(this, &ReportePalavraScene::OnBackClick), GetManager<Engine::IAudioManager>());
}

}  // namespace Velkor::Quillo::Controller
