/*
 * Carries out single HTTP transfers and turns each into a response with a diagnosis. The helpers
 * and the public calls lead to Call, which builds a VelkorWebRequest, awaits its Send and maps the
 * result through SupportCodeOf. Beside the transfer run two loops: the handler's CheckTimeout only
 * raises TimedOut, and the request's WatchRequest sees that flag and aborts. Call reads the same
 * flag at the end to decide whether the response gets a body.
 */
#include "tamsel/service/http_caller.h"

#include <algorithm>

#include "base/clock.h"
#include "base/errors.h"
#include "base/threads.h"
#include "engine/scene/waits.h"
#include "tamsel/util/bytes.h"

namespace Velkor::Tamsel::Service {
namespace {

constexpr int NoContentStatus = 204;
constexpr TimeSpan TimeoutCheckInterval = TimeSpan::FromMilliseconds(100);

/// Watches the body of one transfer as it arrives: passes on the progress, and times the transfer out when the server
/// stays silent for longer than it may.
class VelkorDownloadHandler : public virtual Object {
public:
    // The silence is measured from construction, not from Send, so a handler should be made just
    // before its transfer starts.
    VelkorDownloadHandler(TimeSpan firstByteTimeout, TimeSpan betweenBytesTimeout, CancellationSource timeoutCts,
                          ProgressSink progress)
        : FirstByteTimeout(firstByteTimeout),
          BetweenBytesTimeout(betweenBytesTimeout),
          LastReceivedData(Clock::Monotonic()),
          TimeoutCts(std::move(timeoutCts)),
          Progress(std::move(progress)) {
        // Not awaited: the loop runs beside the transfer. It starts in the body, when the fields
        // it reads are already set.
        CheckTimeout();
    }

    void ReceiveData(HttpProgress received) {
        // Data that comes after the timeout neither restarts the clock nor reports progress, so
        // the verdict stands.
        if (TimedOut) return;
        LastReceivedData = Clock::Monotonic();
        // Assigned, not added: the count is taken as the running total of the transfer.
        receivedBytes_ = received.ReceivedBytes;
        ContentLength = received.ContentLength;
        if (Progress) Progress(GetProgress());
    }

    // With 512 of 2048 bytes it gives 0.25. Without a known length it stays at 0, which also
    // avoids a division by zero, and a body longer than announced is held at 1.
    float GetProgress() const {
        if (ContentLength == 0) return 0;
        return std::min(1.0f, static_cast<float>(receivedBytes_) / static_cast<float>(ContentLength));
    }

    const TimeSpan FirstByteTimeout;
    const TimeSpan BetweenBytesTimeout;
    std::uint64_t ContentLength = 0;
    /// On the monotonic clock, so that a change of the device's time never cuts a transfer.
    TimeSpan LastReceivedData;
    // Once set it is not cleared. WatchRequest acts on it, and Call reads it after the transfer.
    bool TimedOut = false;
    CancellationSource TimeoutCts;
    ProgressSink Progress;

private:
    // Compares the silence with the limit about every 100 ms, so a timeout is noticed slightly
    // late. With a limit of 8 s and the last data at 10 s, the first check after 18 s raises the
    // flag. Aborting is left to WatchRequest.
    Task<> CheckTimeout() {
        while (!TimeoutCts.IsCancellationRequested()) {
            // Until a byte has been counted the server is still preparing its answer, and the
            // first limit applies; after that, the one for gaps within the body.
            const TimeSpan limit = receivedBytes_ == 0 ? FirstByteTimeout : BetweenBytesTimeout;
            if (Clock::Monotonic() > LastReceivedData + limit) {
                TimedOut = true;
                co_return;
            }
            // The wait looks at the token itself: one called off by it would end in an exception, and the frame in
            // which many transfers end would pay for each. It is bound to the handler, so that a handler gone with a
            // reset is no longer asked.
            const TimeSpan nextCheck = Clock::Monotonic() + TimeoutCheckInterval;
            co_await Wait::Until(Bind(this, [this, nextCheck] {
                return TimeoutCts.IsCancellationRequested() || Clock::Monotonic() >= nextCheck;
            }));
        }
    }

    std::uint64_t receivedBytes_ = 0;
};

/// One transfer, its download handler, and the watchdog that aborts it once the handler has timed out.
class VelkorWebRequest : public virtual Object {
public:
    VelkorWebRequest(std::string url, TimeSpan firstByteTimeout, TimeSpan betweenBytesTimeout, ProgressSink progress)
        : url_(std::move(url)),
          downloadHandler_(
              New<VelkorDownloadHandler>(firstByteTimeout, betweenBytesTimeout, timeoutCts_, std::move(progress))) {}

    void SetMethod(HttpCaller::HttpCallerMethod method) { Method = method; }
    void SetRequestHeader(const std::string& name, const std::string& value) { headers_[name] = value; }
    void SetUploadData(std::string bytes) {
        // Guards against a second body silently replacing the first.
        if (upload_) throw InvalidOperationError("Upload Data ja setado");
        upload_ = std::move(bytes);
    }

    // Call it once for a request: the body is moved into the transfer, and upload_ still counts as
    // set afterwards.
    Task<HttpCaller::EngineHttpRequest> Send() {
        // HttpRequest is given no method, only this optional body. A post without data therefore
        // hands over an empty body, where a get hands over none.
        if (Method == HttpCaller::HttpCallerMethod::Post && !upload_) upload_.emplace();
        const auto stopwatch = Stopwatch::StartNew();
        transfer_ = New<HttpTransfer>(HttpRequest{url_, headers_, std::move(upload_)},
                                      Bind(downloadHandler_, &VelkorDownloadHandler::ReceiveData));
        // Started only after transfer_ is set, since the loop calls Abort on it, and not awaited,
        // so that it runs while Completion is pending.
        WatchRequest();
        HttpResult result = co_await transfer_->Completion();
        // Ends WatchRequest, which would otherwise go on polling every frame after the transfer is
        // over.
        timeoutCts_.Cancel();
        co_return HttpCaller::EngineHttpRequest{
            .ResponseCode = result.ResponseCode,
            .Error = std::move(result.Error),
            .Result = result.Result,
            .Data = std::move(result.Body),
            .Headers = std::move(result.Headers),
            .ElapsedTime = stopwatch.Elapsed(),
        };
    }

    bool TimedOut() const { return downloadHandler_->TimedOut; }

    HttpCaller::HttpCallerMethod Method = HttpCaller::HttpCallerMethod::Get;

private:
    Task<> WatchRequest() {
        while (!timeoutCts_.IsCancellationRequested()) {
            if (downloadHandler_->TimedOut) {
                timeoutCts_.Cancel();
                transfer_->Abort();
                co_return;
            }
            // Without the token the wait ends at the next frame all the same, and the loop then finds the transfer
            // over, where a wait called off would end in an exception.
            co_await Wait::NextFrame();
        }
    }

    std::string url_;
    HttpHeaders headers_;
    std::optional<std::string> upload_;
    // Must stay declared before downloadHandler_: members are initialised in the order of
    // declaration, and the handler is constructed from this one.
    CancellationSource timeoutCts_;
    Ref<VelkorDownloadHandler> downloadHandler_;
    Ref<HttpTransfer> transfer_;
};

// Sets at most one of the three error flags, as each matches a different outcome. Only a
// connection error counts as being without internet; after a protocol error, such as a 503,
// HasInternet is true.
HttpSupportCode SupportCodeOf(const UriCode& uriCode, const HttpCaller::EngineHttpRequest& request) {
    using ResultStatus = HttpCaller::EngineHttpRequest::ResultStatus;
    // An outcome outside the known range would match none of the flags and pass for a success, so
    // it throws instead.
    if (request.Result < ResultStatus::InProgress || request.Result > ResultStatus::DataProcessingError) {
        throw ArgumentOutOfRangeError("Result");
    }
    return {
        .UriCode = uriCode,
        .HttpStatusCode = request.ResponseCode,
        .Error = request.Error,
        .IsNetworkError = request.Result == ResultStatus::ConnectionError,
        .IsHttpError = request.Result == ResultStatus::ProtocolError,
        .IsDataProcessingError = request.Result == ResultStatus::DataProcessingError,
        .HasInternet = request.Result != ResultStatus::ConnectionError,
        .ElapsedTime = request.ElapsedTime,
    };
}

}  // namespace

// A missing body stays missing instead of becoming an empty text, so a timeout can still be told
// from an empty answer. ChangeData drops the headers.
Task<HttpResponse<Body>> IHttpCaller::GetString(UriCode uriCode, ProgressSink progress) {
    const auto response = co_await GetBytes(uriCode, progress);
    co_return response.ChangeData(response.Data ? Body(Util::ByteExtension::ToText(*response.Data)) : Body());
}

// A 200 gives false without being a failure, so read the data together with Fail().
Task<HttpResponse<bool>> IHttpCaller::Get204(UriCode uriCode) {
    const auto response = co_await GetBytes(uriCode);
    co_return response.ChangeData(response.SupportCode.HttpStatusCode == NoContentStatus);
}

Task<HttpResponse<Body>> HttpCaller::PostJson(UriCode uriCode, HttpData data, ProgressSink progress) {
    return Call(std::move(uriCode), std::move(data), FirstByteTimeout, BetweenBytesTimeout, HttpCallerContentType::Json,
                HttpCallerMethod::Post, std::move(progress));
}

Task<HttpResponse<Body>> HttpCaller::GetBytes(UriCode uriCode, ProgressSink progress) {
    return Call(std::move(uriCode), std::nullopt, FirstByteTimeout, BetweenBytesTimeout, HttpCallerContentType::None,
                HttpCallerMethod::Get, std::move(progress));
}

// The parameters are taken by value because this is a coroutine: its frame must own them across
// the awaits, when the caller's arguments may be gone.
Task<HttpResponse<Body>> HttpCaller::Call(UriCode uriCode, std::optional<HttpData> data, TimeSpan firstByteTimeout,
                                          TimeSpan betweenBytesTimeout, HttpCallerContentType contentType,
                                          HttpCallerMethod method, ProgressSink progress) {
    std::optional<std::string> body;
    if (contentType == HttpCallerContentType::Json && data) {
        // The worker gets its own copy of the data, because the original is still needed for its
        // headers below.
        body = co_await RunOnWorker([data = *data] { return data.DataAsBytes(); });
    }

    // Built only after the body has been serialised: the handler's clock starts here, and the
    // worker's time would otherwise count against the first-byte limit.
    const auto request = New<VelkorWebRequest>(uriCode.Uri, firstByteTimeout, betweenBytesTimeout, std::move(progress));
    request->SetMethod(method);
    if (contentType == HttpCallerContentType::Json) request->SetRequestHeader("content-type", "application/json");
    request->SetRequestHeader("cache-control", "no-cache");
    if (data) {
        // Set after the defaults, so a header of the data with the same name, such as
        // "cache-control", replaces the default.
        for (const auto& [name, value] : data->Headers()) request->SetRequestHeader(name, value);
    }
    if (body) request->SetUploadData(std::move(*body));

    const EngineHttpRequest sent = co_await request->Send();
    HttpResponse<Body> response{{SupportCodeOf(uriCode, sent), sent.Headers}, {}};
    // A body cut off by the timeout is withheld, as it may be partial. Any other outcome, an HTTP
    // error included, carries its data, so a body being present does not mean success.
    if (!request->TimedOut()) response.Data = sent.DataAsText();
    co_return response;
}

}  // namespace Velkor::Tamsel::Service
