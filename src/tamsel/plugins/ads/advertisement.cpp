/*
 * Runs one advertisement from request to disposal, and adds what a banner needs for refreshing,
 * hiding and pausing. Load starts the clock and asks the service; results and the time-out meet in
 * TakeLoadResult, which decides whether they count before the listener is told. Show stores a
 * callback that AdClosed uses up, and Dispose ends the cycle.
 */
#include "tamsel/plugins/ads/advertisement.h"

#include "tamsel/jalvo/json.h"
#include "tamsel/threading/v_task.h"

namespace Velkor::Tamsel::Plugins::Ads {

Advertisement::Advertisement(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener)
    : AdUnit(std::move(adUnit)), AdvertisementListener_(std::move(listener)) {
    AdInfo.AdUnit = AdUnit;
}

void Advertisement::Load() {
    Loading_ = true;
    StartedLoadingTimestamp_ = DateTimeOffset::UtcNow();
    // Started before the request, so that even a result given during DidLoad can cancel it.
    if (AdUnit.Timeout > TimeSpan::Zero()) RunTimeoutTimer();
    DidLoad();
}

Task<> Advertisement::RunTimeoutTimer() {
    co_await Threading::VTask::WaitRealtime(AdUnit.Timeout);
    // Cancelling does not cut the wait short; the flag is read once the time is up.
    if (!TimeoutTimer_.IsCancellationRequested()) DidTimeout();
}

void Advertisement::DidTimeout() {
    // Set first, because the manager reads it to tell a time-out from a plain failure.
    TimedOut = true;
    LoadFailed();
}

bool Advertisement::TakeLoadResult() {
    // The first result always passes. Later ones are dropped where LockCallback holds, while a
    // banner lets them through as refreshes.
    if (std::exchange(LoadCallbackCalled_, true) && LockCallback()) return false;
    // With a start at 10 s and banner results at 12 s and 42 s, the durations are 2 s and 30 s.
    const DateTimeOffset now = DateTimeOffset::UtcNow();
    // A banner's next refresh is timed from here.
    LoadDuration = now - std::exchange(StartedLoadingTimestamp_, now);
    CancelTimeoutTimer();
    Loading_ = false;
    return true;
}

void Advertisement::LoadSuccess() {
    if (!TakeLoadResult()) return;
    Notify(&IAdvertisementListener::OnAdLoaded);
    DidLoadSuccess();
}

void Advertisement::LoadFailed() {
    if (!TakeLoadResult()) return;
    Notify(&IAdvertisementListener::OnAdFailedToLoad);
    DidLoadFailed();
}

void Advertisement::Show(const std::string& placementName, ShowCallback callback) {
    OnShown = std::move(callback);
    StartedShowingTimestamp_ = DateTimeOffset::UtcNow();
    Used = true;
    AdInfo.SetPlacement(placementName);
    DidShow();
}

void Advertisement::AdClosed(bool failedToShow, std::optional<bool> watched) {
    if (Used) ScreenDuration = DateTimeOffset::UtcNow() - StartedShowingTimestamp_;
    Playing = false;
    // The callback holds the placement service, which holds this advertisement.
    std::exchange(OnShown, nullptr)(failedToShow, watched);
    DidAdClosed(watched);
}

void Advertisement::Dispose() {
    CancelTimeoutTimer();
    // Runs while the listener is still set, since a banner reports its close from here.
    DidDispose();
    OnShown = nullptr;
    AdvertisementListener_ = nullptr;
}

std::string Advertisement::GetPostbackData() const {
    return Jalvo::Json::Object({{"ad_request_id", RequestId.ToString()}}).ToString();
}

Banner::Banner(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener)
    : Advertisement(std::move(adUnit), std::move(listener)) {
    if (AdUnit.Timeout > TimeSpan::Zero()) throw InvalidOperationError("Banner doesn't have TimeOut");
}

void Banner::DidLoadSuccess() {
    Ready_ = true;
    UpdateAttemptToLoad(true);
    if (Playing) OnShown(true, std::nullopt);
}

void Banner::DidShow() {
    Playing = true;
    OnShown(false, std::nullopt);
    SdkShow();
}

void Banner::Hide() {
    AdClosed(false, std::nullopt);
    SdkHide();
}

void Banner::Pause() {
    if (!Playing || Paused_) return;
    Paused_ = true;
    SdkHide();
}

void Banner::Resume() {
    if (!Playing || !Paused_) return;
    Paused_ = false;
    SdkShow();
}

void Banner::Destroy() {
    // Destroy can be called directly and again from DidDispose; the flag lets the close be
    // reported once.
    if (std::exchange(Destroying_, true)) return;
    Ready_ = false;
    Hide();
    Notify(&IAdvertisementListener::OnAdClosed, false, std::string());
    SdkDestroy();
}

void Banner::DidDispose() {
    SdkDispose();
    Destroy();
}

}  // namespace Velkor::Tamsel::Plugins::Ads
