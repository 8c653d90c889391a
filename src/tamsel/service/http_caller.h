#pragma once

#include <optional>

#include "base/task.h"
#include "engine/net/http_transfer.h"
#include "tamsel/service/http_data.h"
#include "tamsel/service/http_response.h"

namespace Velkor::Tamsel::Service {

/// Hears how much of a response has arrived, from 0 to 1.
using ProgressSink = Action<float>;

/// Posts JSON and downloads by absolute address. Nothing is retried at this level.
class IHttpCaller : public virtual Object {
public:
    virtual Task<HttpResponse<Body>> PostJson(UriCode uriCode, HttpData data, ProgressSink progress = nullptr) = 0;
    virtual Task<HttpResponse<Body>> GetBytes(UriCode uriCode, ProgressSink progress = nullptr) = 0;

    Task<HttpResponse<Body>> GetString(UriCode uriCode, ProgressSink progress = nullptr);
    /// Its data tells whether the answer's status was 204.
    Task<HttpResponse<bool>> Get204(UriCode uriCode);
    HttpData CreateHttpData() const { return {}; }
};

/// Calls over the network, and gives up on a transfer that stays silent for too long.
class HttpCaller : public IHttpCaller {
public:
    enum class HttpCallerContentType { None = 0, Json = 1 };
    enum class HttpCallerMethod { Post = 0, Get = 1 };

    /// What one finished transfer brought, taken before its request is let go.
    struct EngineHttpRequest {
        /// The transfer's outcome, with the numbers that the engine gives it.
        using ResultStatus = HttpResultStatus;

        std::string DataAsText() const { return Data; }

        /// Zero when no response arrived.
        int ResponseCode = 0;
        std::string Error;
        ResultStatus Result = ResultStatus::InProgress;
        std::string Data;
        OrderedMap<std::string, std::string> Headers;
        TimeSpan ElapsedTime;
    };

    static constexpr TimeSpan FirstByteTimeout = TimeSpan::FromSeconds(8);
    static constexpr TimeSpan BetweenBytesTimeout = TimeSpan::FromSeconds(8);

    Task<HttpResponse<Body>> PostJson(UriCode uriCode, HttpData data, ProgressSink progress = nullptr) override;
    Task<HttpResponse<Body>> GetBytes(UriCode uriCode, ProgressSink progress = nullptr) override;

private:
    static Task<HttpResponse<Body>> Call(UriCode uriCode, std::optional<HttpData> data, TimeSpan firstByteTimeout,
                                         TimeSpan betweenBytesTimeout, HttpCallerContentType contentType,
                                         HttpCallerMethod method, ProgressSink progress);
};

using IHttpRequest = HttpCaller::EngineHttpRequest;

}  // namespace Velkor::Tamsel::Service
