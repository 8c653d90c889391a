#pragma once

#include <optional>

#include "base/task.h"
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
    static constexpr TimeSpan FirstByteTimeout = TimeSpan::FromSeconds(8);
    static constexpr TimeSpan BetweenBytesTimeout = TimeSpan::FromSeconds(8);

    Task<HttpResponse<Body>> PostJson(UriCode uriCode, HttpData data, ProgressSink progress = nullptr) override;
    Task<HttpResponse<Body>> GetBytes(UriCode uriCode, ProgressSink progress = nullptr) override;
};

}  // namespace Velkor::Tamsel::Service
