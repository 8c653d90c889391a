/*
 * Starts and ends the waits that a user sees, in an overlay, a container and a bottom card. The
 * overlay and the container restart a stopwatch in Show and report its time in Hide, so the two
 * calls belong in pairs. The container can also swap its spinner for an error panel, and
 * ShowingError_ decides whether a later Hide leaves that panel up.
 */
#include "quillo/controller/widgets/loading_controllers.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "quillo/engine/loading/loading_icon_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/view/widgets/loading_views.h"

namespace Velkor::Quillo::Controller {

using Service::IQuilloAnalyticsService;

namespace {

// Without a live analytics service the watch still stops and the time is dropped.
void StopAndReport(Stopwatch& watch, const Weak<IQuilloAnalyticsService>& analyticsService) {
    watch.Stop();
    if (analyticsService) analyticsService->TrackLoadingTime(watch.Elapsed());
}

}  // namespace

FIELD_TABLE(OverlayLoadingController, (Tamsel::Engine::BaseLoadingController), LoadingIcon_, OverlayLoadingView_);

void OverlayLoadingController::Show(Action<> onShowComplete) {
    Watch_.Restart();
    Canvas_->SetActive(true);
    OverlayLoadingView_->Show(Bind(this, [this, onShowComplete] {
        LoadingIcon_->StartSpin();
        onShowComplete();
    }));
}

void OverlayLoadingController::Hide() {
    StopAndReport(Watch_, AnalyticsService_);
    OverlayLoadingView_->Hide(Bind(this, [this] {
        // The canvas goes off in the callback, since switching it off earlier would cut the view's
        // hiding short.
        Canvas_->SetActive(false);
        LoadingIcon_->DudaSpin();
    }));
}

FIELD_TABLE(ContainerLoadingController, (Component), LoadingIcon_, RetryContent_, ErrorText_, RetryButton_);

void ContainerLoadingController::Init(const Weak<IQuilloAnalyticsService>& analyticsService,
                                      const Handle<Engine::IAudioManager>& audioManager) {
    AnalyticsService_ = analyticsService;
    AudioManager_ = audioManager;
    DidInit_ = true;
}

void ContainerLoadingController::Show() {
    Watch_.Restart();
    // Clears a panel left by ShowError, whose flag would make the next Hide return early.
    HideError();
    ShowSpinner();
    SetActive(true);
}

void ContainerLoadingController::Hide() {
    StopAndReport(Watch_, AnalyticsService_);
    // True after ShowError and false after ShowRetry, so Hide keeps the first panel and closes the
    // area around the second. The time has been reported in both cases.
    if (ShowingError_) return;
    SetActive(false);
    HideSpinner();
}

void ContainerLoadingController::ShowSpinner() {
    LoadingIcon_->StartSpin();
    LoadingIcon_->SetActive(true);
}

void ContainerLoadingController::HideSpinner() {
    LoadingIcon_->SetActive(false);
    LoadingIcon_->DudaSpin();
}

void ContainerLoadingController::ShowError(const ServiceResponse<>& response) {
    ShowPanel(response, false);
}

void ContainerLoadingController::HideError() {
    ShowingError_ = false;
    RetryContent_->SetActive(false);
}

void ContainerLoadingController::ShowRetry(const ServiceResponse<>& response, Action<> onRetry) {
    if (!DidInit_) throw InvalidOperationError("Show retry chamado sem ser inicializado");
    RetryButton_->Init(Bind(this, [this, onRetry] { Retry(onRetry); }), AudioManager_);
    ShowPanel(response, true);
}

void ContainerLoadingController::ShowPanel(const ServiceResponse<>& response, bool offersRetry) {
    SetActive(true);
    ShowingError_ = !offersRetry;
    ErrorText_->SetVariables({response.ServiceSupportCode->Code()});
    RetryButton_->SetActive(offersRetry);
    HideSpinner();
    RetryContent_->SetActive(true);
}

void ContainerLoadingController::Retry(const Action<>& onRetry) {
    RetryContent_->SetActive(false);
    ShowSpinner();
    // Restarted before onRetry, so the time spent on the panel is not counted and a Hide called
    // from within onRetry measures this attempt.
    Watch_.Restart();
    onRetry();
}

FIELD_TABLE(BottomLoadingController, (Component), LoadingIcon_, BottomLoadingView_);

void BottomLoadingController::Init(const Weak<IQuilloAnalyticsService>&) {
    BottomLoadingView_->Setup();
}

void BottomLoadingController::Show() {
    BottomLoadingView_->Show();
    LoadingIcon_->StartSpin();
}

void BottomLoadingController::Hide() {
    // The spinner is stopped by the callback, so it keeps turning while the card leaves.
    BottomLoadingView_->Hide(Bind(LoadingIcon_, &Engine::LoadingIconController::DudaSpin));
}

}  // namespace Velkor::Quillo::Controller
