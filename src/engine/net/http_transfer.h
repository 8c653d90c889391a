#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "base/task.h"

namespace Velkor {

using HttpHeaders = OrderedMap<std::string, std::string>;

struct HttpRequest {
    /// Only http and https are served, also after a redirect.
    std::string Url;
    HttpHeaders Headers;
    /// A request with a body is a POST, one without a GET.
    std::optional<std::string> Body;
};

enum class HttpResultStatus { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpResult {
    HttpResultStatus Result = HttpResultStatus::InProgress;
    /// Zero when no response arrived.
    int ResponseCode = 0;
    std::string Error;
    /// Their names are in lower case.
    HttpHeaders Headers;
    /// What has arrived, also of an error page.
    std::string Body;
};

struct HttpProgress {
    int ResponseCode = 0;
    std::uint64_t ReceivedBytes = 0;
    /// Zero when the server announced none.
    std::uint64_t ContentLength = 0;
};

struct HttpJob;

/// One request on its way, served by the network thread. It has no time limit of its own, and is aborted when it is
/// dropped. Main thread only; so are its callbacks.
class HttpTransfer : public virtual Object {
public:
    /// Starts at once. `onData` hears of every chunk of the response's body.
    explicit HttpTransfer(HttpRequest request, Action<HttpProgress> onData = nullptr);
    ~HttpTransfer() override;

    /// While this is set every new transfer fails as one without a connection does.
    static void SetOffline(bool offline);

    Task<HttpResult> Completion() const { return completion_.GetTask(); }
    /// Ends the transfer now, as a connection error.
    void Abort();

private:
    void OnData(HttpProgress progress);
    void OnFinished(HttpResult result);

    std::shared_ptr<HttpJob> job_;
    Action<HttpProgress> onData_;
    TaskCompletionSource<HttpResult> completion_;
    int responseCode_ = 0;
};

}  // namespace Velkor
