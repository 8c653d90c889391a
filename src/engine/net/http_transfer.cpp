#include "engine/net/http_transfer.h"

#include <curl/curl.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "base/clock.h"
#include "base/strings.h"
#include "base/threads.h"

namespace Velkor {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 10;
constexpr int FirstErrorStatus = 400;
constexpr int PollMilliseconds = 250;
/// With no transfer under way there is nothing to look after: only a new transfer, or the end, wakes the thread.
constexpr int IdleMilliseconds = std::numeric_limits<int>::max();
/// On the system's clock, a transfer that has been silent for this long stops counting as work under way, so that a
/// wait for that work does not hang on a server that has stopped answering. Under a virtual clock, which stands still
/// while there is such work, it counts until it ends: a slow answer, which a busy machine may take longer than this to
/// give, would otherwise let that clock run on to the caller's time-out. Whoever moves that clock tells apart the calls
/// that are held back on purpose.
constexpr auto Patience = std::chrono::seconds(5);

HttpResultStatus Classify(CURLcode code, int responseCode) {
    if (code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR) return HttpResultStatus::DataProcessingError;
    if (code != CURLE_OK) return HttpResultStatus::ConnectionError;
    return responseCode >= FirstErrorStatus ? HttpResultStatus::ProtocolError : HttpResultStatus::Success;
}

}  // namespace

/// The network thread's side of a transfer. Once it is handed over, the main thread touches only `Aborted` and
/// `Finished`.
struct HttpJob {
    HttpJob(HttpRequest request, Action<HttpProgress> onData, Action<HttpResult> onFinished)
        : request_(std::move(request)),
          onData_(std::move(onData)),
          onFinished_(std::move(onFinished)),
          runsOutOfPatience_(!Clock::IsVirtual()) {
        NoteActivity();
    }

    CURL* Easy() const { return easy_.get(); }

    void Open() {
        easy_.reset(curl_easy_init());
        Set(CURLOPT_URL, request_.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request_.Url.starts_with("https:") ? "https" : Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);

        for (const auto& [name, value] : request_.Headers) AddHeader(name + (value.empty() ? ";" : ": " + value));
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, headers_.get());
        if (request_.Body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.Body->size()));
            Set(CURLOPT_POSTFIELDS, request_.Body->data());
        }
    }

    /// Without this, an address with no scheme would be taken for http.
    bool HasWebAddress() const {
        const std::string url = Strings::ToLower(request_.Url);
        return url.starts_with("http://") || url.starts_with("https://");
    }

    void Finish(CURLcode code) {
        HttpResult result;
        result.ResponseCode = ResponseCode();
        result.Result = Classify(code, result.ResponseCode);
        if (code != CURLE_OK) result.Error = curl_easy_strerror(code);
        if (result.Result == HttpResultStatus::ProtocolError) {
            result.Error = "HTTP " + std::to_string(result.ResponseCode);
        }
        result.Headers = ResponseHeaders();
        result.Body = std::move(body_);
        Finished = true;
        // The body goes on to the caller as it is, not copied on the main thread.
        MainThread::Post(
            [onFinished = onFinished_, result = std::move(result)]() mutable { onFinished(std::move(result)); });
    }

    /// What the callbacks hold goes before the claim to being under way: one who waits for no work to be left and then
    /// counts the live objects must not find them on their way out.
    void Close() {
        easy_.reset();
        onData_ = nullptr;
        onFinished_ = nullptr;
        work_.reset();
    }

    void CheckPatience() {
        if (runsOutOfPatience_ && RealClock::now() - lastActivity_ > Patience) work_.reset();
    }

    std::atomic<bool> Aborted = false;
    /// Set before the result is posted: a transfer that has it needs nothing more of the network thread.
    std::atomic<bool> Finished = false;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Easy(), option, value);
    }

    void AddHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

    void NoteActivity() {
        lastActivity_ = RealClock::now();
        if (!work_) work_.emplace();
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* address) {
        auto& job = *static_cast<HttpJob*>(address);
        job.NoteActivity();
        job.body_.append(bytes, count);

        curl_off_t length = 0;
        curl_easy_getinfo(job.Easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        const HttpProgress progress{job.ResponseCode(), job.body_.size(),
                                    static_cast<std::uint64_t>(std::max<curl_off_t>(length, 0))};
        MainThread::Post([onData = job.onData_, progress] { onData(progress); });
        return count;
    }

    int ResponseCode() const {
        long code = 0;
        curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    HttpHeaders ResponseHeaders() const {
        constexpr int LastResponse = -1;
        HttpHeaders headers;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(Easy(), CURLH_HEADER, LastResponse, header));) {
            std::string& value = headers[Strings::ToLower(header->name)];
            value.append(value.empty() ? "" : ",").append(header->value);
        }
        return headers;
    }

    HttpRequest request_;
    Action<HttpProgress> onData_;
    Action<HttpResult> onFinished_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, &curl_easy_cleanup};
    std::string body_;
    const bool runsOutOfPatience_;
    RealClock::time_point lastActivity_;
    std::optional<BackgroundWork> work_;
};

namespace {

bool isOffline = false;

/// Serves all transfers on one thread, so that they share their connections.
class NetworkThread {
public:
    static NetworkThread& Instance() {
        static NetworkThread instance;
        return instance;
    }

    void Add(std::shared_ptr<HttpJob> job) {
        const std::scoped_lock lock(mutex_);
        incoming_.push_back(std::move(job));
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi_); }

    /// Wakes the thread once for all that the main thread withdraws until it next runs what was posted to it: a screen
    /// that goes ends its transfers by the dozen.
    void WakeSoon() {
        if (!wakePosted_.exchange(true))
            MainThread::Post([this] {
                wakePosted_ = false;
                Wake();
            });
    }

private:
    NetworkThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { Run(); });
    }

    ~NetworkThread() {
        stopping_ = true;
        Wake();
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void Run() {
        while (!stopping_) {
            StartIncoming();
            int running = 0;
            curl_multi_perform(multi_, &running);
            ReportFinished();
            CloseIf([](const HttpJob& job) { return job.Aborted.load(); });
            for (const auto& job : active_) job->CheckPatience();
            curl_multi_poll(multi_, nullptr, 0, active_.empty() ? IdleMilliseconds : PollMilliseconds, nullptr);
        }
        CloseIf([](const HttpJob&) { return true; });
    }

    void StartIncoming() {
        std::unique_lock lock(mutex_);
        const auto jobs = std::exchange(incoming_, {});
        lock.unlock();

        for (const auto& job : jobs) {
            job->Open();
            if (job->HasWebAddress() && curl_multi_add_handle(multi_, job->Easy()) == CURLM_OK) {
                active_.push_back(job);
            } else {
                job->Finish(CURLE_UNSUPPORTED_PROTOCOL);
                job->Close();
            }
        }
    }

    void ReportFinished() {
        int waiting = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
            CURL* const easy = message->easy_handle;
            const auto job = std::ranges::find(active_, easy, &HttpJob::Easy);
            (*job)->Finish(message->data.result);
            CloseIf([easy](const HttpJob& each) { return each.Easy() == easy; });
        }
    }

    template <class Predicate>
    void CloseIf(Predicate matches) {
        for (const auto& job : active_) {
            if (!matches(*job)) continue;
            curl_multi_remove_handle(multi_, job->Easy());
            job->Close();
        }
        std::erase_if(active_, [](const auto& job) { return !job->Easy(); });
    }

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<std::shared_ptr<HttpJob>> incoming_;
    std::vector<std::shared_ptr<HttpJob>> active_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> wakePosted_ = false;
    std::thread thread_;
};

void Withdraw(HttpJob& job) {
    if (job.Finished || job.Aborted.exchange(true)) return;
    NetworkThread::Instance().WakeSoon();
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, Action<HttpProgress> onData) : onData_(std::move(onData)) {
    if (isOffline) {
        MainThread::Post(
            Bind(this, [this] { OnFinished({HttpResultStatus::ConnectionError, 0, "No connection", {}, {}}); }));
        return;
    }
    job_ = std::make_shared<HttpJob>(std::move(request), Bind(this, &HttpTransfer::OnData),
                                     Bind(this, &HttpTransfer::OnFinished));
    NetworkThread::Instance().Add(job_);
}

void HttpTransfer::SetOffline(bool offline) {
    isOffline = offline;
}

HttpTransfer::~HttpTransfer() {
    if (job_) Withdraw(*job_);
}

void HttpTransfer::Abort() {
    if (job_) Withdraw(*job_);
    completion_.TrySetResult(HttpResult{HttpResultStatus::ConnectionError, responseCode_, "Request aborted", {}, {}});
}

void HttpTransfer::OnData(HttpProgress progress) {
    if (completion_.IsCompleted()) return;
    responseCode_ = progress.ResponseCode;
    onData_(progress);
}

void HttpTransfer::OnFinished(HttpResult result) {
    completion_.TrySetResult(std::move(result));
}

}  // namespace Velkor
