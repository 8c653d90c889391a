#include "tamsel/service/http_caller.h"

#include <algorithm>

#include "base/clock.h"
#include "base/threads.h"
#include "engine/net/http_transfer.h"
#include "engine/scene/waits.h"
#include "tamsel/util/bytes.h"

namespace Velkor::Tamsel::Service {
namespace {

constexpr int NoContentStatus = 204;
constexpr TimeSpan TimeoutCheckInterval = TimeSpan::FromMilliseconds(100);

/// One transfer and the watchdog that aborts it when the server falls silent.
class VelkorWebRequest : public virtual Object {
public:
    VelkorWebRequest(UriCode uriCode, ProgressSink progress)
        : uriCode_(std::move(uriCode)), progress_(std::move(progress)) {}

    Task<HttpResponse<Body>> Send(HttpHeaders headers, std::optional<std::string> body) {
        const auto stopwatch = Stopwatch::StartNew();
        deadline_ = Clock::Monotonic() + HttpCaller::FirstByteTimeout;
        transfer_ = New<HttpTransfer>(HttpRequest{uriCode_.Uri, std::move(headers), std::move(body)},
                                      Bind(this, &VelkorWebRequest::OnData));
        Watch();
        HttpResult result = co_await transfer_->Completion();
        timeoutCts_.Cancel();

        const HttpSupportCode supportCode{
            .UriCode = uriCode_,
            .HttpStatusCode = result.ResponseCode,
            .Error = result.Error,
            .IsNetworkError = result.Result == HttpResultStatus::ConnectionError,
            .IsHttpError = result.Result == HttpResultStatus::ProtocolError,
            .IsDataProcessingError = result.Result == HttpResultStatus::DataProcessingError,
            .HasInternet = result.Result != HttpResultStatus::ConnectionError,
            .ElapsedTime = stopwatch.Elapsed(),
        };
        co_return {{supportCode, std::move(result.Headers)}, timedOut_ ? Body() : Body(std::move(result.Body))};
    }

private:
    void OnData(HttpProgress received) {
        deadline_ = Clock::Monotonic() + HttpCaller::BetweenBytesTimeout;
        const auto length = static_cast<float>(received.ContentLength);
        progress_(length > 0 ? std::min(1.0f, static_cast<float>(received.ReceivedBytes) / length) : 0.0f);
    }

    Task<> Watch() {
        while (Clock::Monotonic() <= deadline_) co_await Wait::RealTime(TimeoutCheckInterval, timeoutCts_.Token());
        timedOut_ = true;
        transfer_->Abort();
    }

    UriCode uriCode_;
    ProgressSink progress_;
    Ref<HttpTransfer> transfer_;
    CancellationSource timeoutCts_;
    TimeSpan deadline_;
    bool timedOut_ = false;
};

}  // namespace

Task<HttpResponse<Body>> IHttpCaller::GetString(UriCode uriCode, ProgressSink progress) {
    const auto response = co_await GetBytes(uriCode, progress);
    co_return response.ChangeData(response.Data ? Body(Util::ByteExtension::ToText(*response.Data)) : Body());
}

Task<HttpResponse<bool>> IHttpCaller::Get204(UriCode uriCode) {
    const auto response = co_await GetBytes(uriCode);
    co_return response.ChangeData(response.SupportCode.HttpStatusCode == NoContentStatus);
}

Task<HttpResponse<Body>> HttpCaller::PostJson(UriCode uriCode, HttpData data, ProgressSink progress) {
    HttpHeaders headers{{"content-type", "application/json"}, {"cache-control", "no-cache"}};
    for (const auto& [name, value] : data.Headers()) headers[name] = value;
    const std::string body = co_await RunOnWorker([data = std::move(data)] { return data.AsJson(); });
    co_return co_await New<VelkorWebRequest>(uriCode, progress)->Send(headers, body);
}

Task<HttpResponse<Body>> HttpCaller::GetBytes(UriCode uriCode, ProgressSink progress) {
    return New<VelkorWebRequest>(uriCode, progress)->Send({{"cache-control", "no-cache"}}, std::nullopt);
}

}  // namespace Velkor::Tamsel::Service
