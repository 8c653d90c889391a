/*
 * Probes the server in a loop and publishes each result in an atomic that other threads can read.
 * The result also sets the wait before the next probe. Starting again replaces the loop; taking
 * down or destroying the service cancels it.
 */
#include "tamsel/pellum/internet_service.h"

#include "engine/scene/waits.h"
#include "tamsel/pellum/pellum_service_code.h"
#include "tamsel/service/http_caller.h"

namespace Velkor::Tamsel::Pellum {
namespace {

// In seconds.
constexpr int InitialRetryDelay = 10;
constexpr int MaxRetryDelay = 32;
constexpr int RetryStep = 2;

// Failures in a row wait 1, 2, 4, 8, 16, 32 and then 32 seconds each time. A success returns to
// 10, and the next failure starts again at 1.
int NextRetryDelay(int retryDelay, bool reachable) {
    if (reachable) return InitialRetryDelay;
    if (retryDelay == 0 || retryDelay == InitialRetryDelay) return 1;
    return retryDelay < MaxRetryDelay ? retryDelay * RetryStep : retryDelay;
}

}  // namespace

InternetService::~InternetService() {
    connectionCheckerCts_.Cancel();
}

void InternetService::StartChecking() {
    // The new source is in place before the old one is cancelled, so the token taken next belongs
    // to the new loop only.
    std::exchange(connectionCheckerCts_, {}).Cancel();
    StartConnectionCheckerRoutine(this, connectionCheckerCts_.Token());
}

Task<Service::ServiceResponse<InternetState>> InternetService::CheckInternet() {
    const auto probe = co_await HttpCaller->Get204(PellumServiceUriCode::GetNoContent204Url(TamselSettings->BaseUrl));
    internetState_ = probe.Data ? Pellum::InternetState::Ok : Pellum::InternetState::NotOk;
    co_return {internetState_, probe};
}

Task<> InternetService::TakeDown() {
    connectionCheckerCts_.Cancel();
    return CompletedTask();
}

Task<> InternetService::StartConnectionCheckerRoutine(Weak<InternetService> service, CancellationToken token) {
    for (int retryDelay = 0;;) {
        co_await service->CheckInternet();
        // The service may have gone during the wait, so it is tested again after each one before
        // use.
        if (!service || token.IsCancellationRequested()) co_return;
        ++service->numberChecks_;
        retryDelay = NextRetryDelay(retryDelay, service->HasInternet());
        co_await Wait::RealTime(TimeSpan::FromSeconds(retryDelay), token);
        if (!service || !service->ServiceProvider || token.IsCancellationRequested()) co_return;
    }
}

}  // namespace Velkor::Tamsel::Pellum
