/*
 * Forces ad outcomes from environment switches, so that the load and show flows can be tried
 * without a real failure. The Simulate functions build an event with a made-up report and post it
 * to the main thread, where the given handler treats it like one from the mediation service. The
 * switches are read at each banner load and show, so a change takes effect at the next one.
 */
#include "tamsel/plugins/ads/editor_ads.h"

#include <cstdlib>

#include "base/format.h"
#include "base/random.h"
#include "base/strings.h"
#include "tamsel/threading/thread_context.h"
#include "tamsel/threading/v_task.h"

namespace Velkor::Tamsel::Plugins::Ads {
namespace AdvertisementManagerUtils {
namespace {

using Platform::AdEventKind;

constexpr const char* NO_FILL_NAME = "TAMSEL_SIMULATE_NOFILL";
constexpr const char* SDK_FAIL_NAME = "TAMSEL_SIMULATE_SDKFAIL";
constexpr const char* NO_CALLBACK_NAME = "TAMSEL_SIMULATE_NOCALLBACK";
constexpr const char* SIMULATION_ON_VALUE = "1";
constexpr const char* SIMULATION_OFF_VALUE = "0";

// An unset variable counts as off, and so does any value other than "1".
bool IsOn(const char* name) {
    const char* value = std::getenv(name);
    return value && Strings::EqualsIgnoreCase(value, SIMULATION_ON_VALUE);
}

// Switching off writes "0" rather than removing the variable; the last argument lets setenv
// replace a value that is already there.
void Switch(const char* name, bool on) {
    setenv(name, on ? SIMULATION_ON_VALUE : SIMULATION_OFF_VALUE, 1);
}

// ErrorRecord looks the code up by its enum name, so a misspelt one would turn into Unspecified.
Platform::MediationError ForcedError(const char* code, Platform::AdFormat adType, const char* what) {
    return ErrorRecord({{"errorCode", code},
                        {"errorMessage", "Simulated " + EnumName(adType) + what},
                        {"adLoadFailureInfo", "Forced " + EnumName(adType) + " Failure"}});
}

// The closure owns the handler and the event, so neither depends on the caller's arguments when it
// runs.
void Post(Handler handler, Platform::AdEvent event) {
    Threading::ThreadContext::RunOnMainThread(
        [handler = std::move(handler), event = std::move(event)] { handler(event); });
}

}  // namespace

bool GetSimulateNoFillStatus() {
    return IsOn(NO_FILL_NAME);
}
bool GetSimulateSdkFailStatus() {
    return IsOn(SDK_FAIL_NAME);
}
bool GetSimulateNoCallbackStatus() {
    return IsOn(NO_CALLBACK_NAME);
}
void SetSimulateNoFillStatus(bool status) {
    Switch(NO_FILL_NAME, status);
}
void SetSimulateSdkFailStatus(bool status) {
    Switch(SDK_FAIL_NAME, status);
}
void SetSimulateNoCallbackStatus(bool status) {
    Switch(NO_CALLBACK_NAME, status);
}

void SimulateNoFill(const AdUnit& adUnit, Platform::AdFormat adType, Handler noFillCallback) {
    Post(std::move(noFillCallback),
         {AdEventKind::LoadFailed, adUnit.Value, std::nullopt, ForcedError("NoFill", adType, " No Fill")});
}

void SimulateSdkFail(const AdUnit& adUnit, const AdInfo& adInfo, Platform::AdFormat adType, Handler sdkFailCallback) {
    constexpr double SimulatedRevenue = 0.99;
    // The empty placement makes ToMediationAdInfo keep the ad's own, while network, creative and
    // revenue are replaced.
    const Platform::MediationAdInfo info =
        ToMediationAdInfo(adInfo, "dummy_network", "dummy_creative", std::nullopt, SimulatedRevenue);
    Post(std::move(sdkFailCallback),
         {AdEventKind::DisplayFailed, adUnit.Value, info, ForcedError("Unspecified", adType, " Sdk Fail")});
}

void SimulateAdLoaded(const AdInfo& currentAdInfo, Platform::AdFormat adType, Handler adLoadedCallback) {
    const Platform::MediationAdInfo info =
        AdInfoRecord({{"adUnitId", "NoFill"},
                      {"networkName", "Ntw_" + EnumName(adType)},
                      {"creativeId", Guid::NewGuid().ToCompactString()},
                      {"placement", currentAdInfo.Placement},
                      {"revenue", Strings::Format("{0}", Random::Shared().NextDouble())}});
    // The unit id of the event is the one that OnEvent checks, so it has to be the ad's own.
    Post(std::move(adLoadedCallback), {AdEventKind::Loaded, currentAdInfo.AdUnit.Value, info});
}

}  // namespace AdvertisementManagerUtils

void BannerEditor::DidLoad() {
    // Returning here skips CreateBanner, so no real Loaded event can contradict the forced
    // failure.
    if (AdvertisementManagerUtils::GetSimulateNoFillStatus()) {
        return AdvertisementManagerUtils::SimulateNoFill(AdUnit, Platform::AdFormat::Banner,
                                                         Bind(this, &BannerEditor::OnEvent));
    }
    BannerMediation::DidLoad();
    ReportLoadedSoon();
}

Task<> BannerEditor::ReportLoadedSoon() {
    co_await Threading::VTask::WaitRealtime(TimeSpan::FromMilliseconds(16));
    // The real outcome may have come during the wait, and a banner that is no longer loading must
    // not be reported loaded again.
    if (!IsLoading()) co_return;
    AdvertisementManagerUtils::SimulateAdLoaded(AdInfo, Platform::AdFormat::Banner, Bind(this, &BannerEditor::OnEvent));
}

void BannerEditor::SdkShow() {
    if (!AdvertisementManagerUtils::GetSimulateNoCallbackStatus()) BannerMediation::SdkShow();
}

}  // namespace Velkor::Tamsel::Plugins::Ads
