/*
 * Runs the game behind an HTTP server on the loopback address, with one listening thread and a
 * pool of workers. An API call is parsed, shown to the switchboard, perhaps held back, carried
 * out, perhaps held again, and then sent plain or encoded. One mutex lets a single call or command
 * at a time into the game and the switchboard, and it is released during every hold so that the
 * others go on. A second mutex covers just the deadlines of held calls. The public class forwards
 * to Host, while its static Command reaches a server elsewhere through POST /switch.
 */
#include "server/local_server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "base/clock.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"
#include "server/answer_encoder.h"
#include "server/game.h"
#include "server/switchboard.h"

namespace Velkor::Server {
namespace {

constexpr const char* Address = "127.0.0.1";
constexpr std::string_view ApiPrefix = "/api/";
constexpr std::size_t LargestBodyBytes = 1024 * 1024;
constexpr int DeepestNesting = 16;
// A call that is held back keeps its worker for the whole wait, so this also bounds how many calls
// can be held while others are still served.
constexpr std::size_t WorkerThreads = 8;
constexpr std::chrono::milliseconds PollInterval(1);

std::filesystem::path FindAsset(const std::filesystem::path& name) {
    for (const std::filesystem::path& root : AssetRoots()) {
        // The first root that holds the name wins, so the order of AssetRoots decides between two
        // copies.
        if (std::filesystem::exists(root / name)) return root / name;
    }
    throw IoError("The asset " + name.string() + " is missing.");
}

Guid ReadCipherKey() {
    const Json settings = Json::parse(Files::Read(FindAsset("tamsel/appsettings.json")));
    return Guid::Parse(settings.at("Velkor.Tamsel.Core.Interface.ITamselSettings").at("CipherKey").get<std::string>());
}

/// Null for what is not JSON, or is nested so deeply that copying it could overflow the stack.
Json ParseBody(const std::string& body) {
    try {
        return Json::parse(body, [](int depth, Json::parse_event_t, Json&) {
            // The callback runs during parsing, so the work stops at the first value that is too
            // deep: depth 16 still passes, 17 does not.
            if (depth > DeepestNesting) throw Refusal("The body is nested too deeply.");
            return true;
        });
    } catch (const std::exception&) {
        return nullptr;
    }
}

const char* ContentTypeOf(const std::string& path) {
    if (path.ends_with(".svg")) return "image/svg+xml";
    return path.ends_with(".html") ? "text/html; charset=utf-8" : "text/plain; charset=utf-8";
}

/// The library's default, SO_REUSEPORT, would let a second server share the port without a word.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    // Lets a restarted server bind its port while connections of the stopped one still linger in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

class LocalServer::Host {
public:
    // The port is bound before the game is built, because BaseUrl reads port_, and with port 0 the
    // number is known only after binding.
    explicit Host(const ServerOptions& options)
        : port_(Bind(options.Port)), game_(options, FindAsset("server"), BaseUrl()), switchboard_(game_) {
        // The encoder and the handlers are in place before the listener starts, so the workers can
        // read them without a lock.
        if (options.EncodeAnswers) encoder_.emplace(ReadCipherKey());
        AddHandlers(options.ServesSwitches);
        listener_ = std::thread([this] { http_.listen_after_bind(); });
        // Stopping has no effect on a server that is not running yet.
        while (!http_.is_running()) std::this_thread::yield();
    }

    ~Host() {
        // Set before the join, which waits for the workers to finish: a held call would otherwise
        // wait for its deadline, on a clock that may have stopped moving.
        stopping_ = true;
        http_.stop();
        listener_.join();
    }

    int Port() const { return port_; }
    std::string BaseUrl() const { return std::string("http://") + Address + ":" + std::to_string(port_); }

    /// A call whose time has come no longer counts, even if its thread has yet to wake.
    int HeldCalls() const {
        const std::scoped_lock lock(heldMutex_);
        // With deadlines at 5 s and 8 s and the clock at 5 s, upper_bound skips the first and the
        // count is 1.
        return static_cast<int>(std::distance(heldUntil_.upper_bound(Clock::Monotonic()), heldUntil_.end()));
    }

    std::vector<PendingPush> TakePushes(const std::string& pushId) {
        const std::scoped_lock lock(mutex_);
        std::vector<PendingPush> pushes;
        game_.Transact([&](const World& world) { pushes = world.Saved.TakePushes(pushId); });
        return pushes;
    }

    Guid Player() {
        const std::scoped_lock lock(mutex_);
        return game_.LastCaller();
    }

    CommandResult Command(const std::vector<std::string>& words) {
        const std::scoped_lock lock(mutex_);
        return switchboard_.Run(words);
    }

private:
    using Request = httplib::Request;
    using Response = httplib::Response;

    int Bind(int wanted) {
        // Must come before binding, since the library applies the options when it creates the
        // socket.
        http_.set_socket_options(AllowQuickRestart);
        http_.set_tcp_nodelay(true);
        // bind_to_any_port gives the port it took, or a negative number, while bind_to_port only
        // tells whether it worked. Both failures end up below zero.
        const int port = wanted == 0                           ? http_.bind_to_any_port(Address)
                         : http_.bind_to_port(Address, wanted) ? wanted
                                                               : -1;
        if (port < 0) throw IoError("The port " + std::to_string(wanted) + " cannot be used.");
        return port;
    }

    void AddHandlers(bool serveSwitches) {
        http_.new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
        // An idle connection would keep a worker, and the server's end, waiting.
        http_.set_keep_alive_max_count(1);
        http_.set_payload_max_length(LargestBodyBytes);
        http_.Post("/api/.*", [this](const Request& request, Response& response) { ServeApi(request, response); });
        if (serveSwitches) {
            http_.Post("/switch",
                       [this](const Request& request, Response& response) { ServeSwitch(request, response); });
        }
        // The library tries patterns in the order they were added, so these two paths must come
        // before the one that matches everything.
        http_.Get("/generate_204", [](const Request&, Response& response) { response.status = 204; });
        http_.Get("/push", [this](const Request& request, Response& response) { ServePushes(request, response); });
        http_.Get("/.*", [this](const Request& request, Response& response) { ServeDownload(request, response); });
        // The client never reads the body of an HTTP error.
        http_.set_error_handler([this](const Request& request, Response& response) {
            // Other paths keep their error status. The static Command relies on that to tell 400
            // from 404.
            if (!request.path.starts_with(ApiPrefix)) return;
            Send(Dump(Envelope(Status::InputError, "The request cannot be read.")), response);
        });
    }

    void ServeApi(const Request& request, Response& response) {
        if (request.body.size() > LargestBodyBytes) {
            // The error handler turns this into an InputError envelope with status 200.
            response.status = 413;
            return;
        }
        // Taken before the wait for the lock and before any hold, so that Answer can count both as
        // time since the call arrived.
        const TimeSpan receivedAt = Clock::Monotonic();
        const std::string route = request.path.substr(ApiPrefix.size());
        const Json body = ParseBody(request.body);
        std::unique_lock lock(mutex_);
        // A delay comes before the call is carried out. For 3 s at clock time 10 s, the lock is
        // free until 13 s, and Answer then works on whatever state the other calls have left.
        if (const TimeSpan delay = switchboard_.Receive(route, body); delay > TimeSpan::Zero()) {
            const TimeSpan deadline = Clock::Monotonic() + delay;
            lock.unlock();
            HoldUntil(deadline);
            lock.lock();
        }
        const std::string answer = switchboard_.Answer(route, body, receivedAt);
        // Read under the same lock as the answer, but waited for after it is released: the call
        // has already taken effect, and only its answer is late.
        const TimeSpan lateness = switchboard_.TakeLateness(route);
        lock.unlock();
        if (lateness > TimeSpan::Zero()) HoldUntil(Clock::Monotonic() + lateness);
        Send(answer, response);
    }

    void ServeSwitch(const Request& request, Response& response) {
        // With exceptions turned off, malformed text gives a discarded value, which is no array
        // and so ends in the 400 below.
        const Json words = Json::parse(request.body, nullptr, false);
        if (!words.is_array() || !std::ranges::all_of(words, &Json::is_string)) {
            response.status = 400;
            return response.set_content("expected the words as a JSON array", "text/plain");
        }
        const CommandResult result = Command(words.get<std::vector<std::string>>());
        response.status = result.Ok ? 200 : 400;
        response.set_content(result.Text, "text/plain");
    }

    // Polls instead of using one long sleep, because the deadline is on Clock, which a test may
    // move at its own pace, and because stopping_ must end the wait early.
    void HoldUntil(TimeSpan deadline) {
        {
            const std::scoped_lock lock(heldMutex_);
            heldUntil_.insert(deadline);
        }
        while (!stopping_ && Clock::Monotonic() < deadline) std::this_thread::sleep_for(PollInterval);
        const std::scoped_lock lock(heldMutex_);
        // Erases one entry through its iterator. Erasing by value would also drop other calls that
        // share the deadline, and HeldCalls would count too few.
        heldUntil_.erase(heldUntil_.find(deadline));
    }

    void Send(const std::string& answer, Response& response) const {
        // Also replaces the status of an HTTP error when the error handler sends its envelope.
        response.status = 200;
        if (!encoder_) return response.set_content(answer, "application/json");
        response.set_header(AnswerEncoder::HeaderName, AnswerEncoder::HeaderValue);
        response.set_content(encoder_->Encode(answer), "application/octet-stream");
    }

    void ServePushes(const Request& request, Response& response) {
        const Json pushes = ArrayOf(TakePushes(request.get_param_value("id")),
                                    [](const PendingPush& push) { return Json{{"Id", push.Id}, {"Data", push.Data}}; });
        response.set_content(Dump(pushes), "application/json");
    }

    void ServeDownload(const Request& request, Response& response) const {
        // The path without its leading slash is a key of the table of downloads, not a path on
        // disk.
        const auto file = game_.Data.Downloads.find(request.path.substr(1));
        if (file == game_.Data.Downloads.end()) {
            response.status = 404;
            return;
        }
        // The address is filled in when serving, as the port may have been picked at the start.
        response.set_content(Strings::Replace(file->second, "{base}", BaseUrl()), ContentTypeOf(file->first));
    }

    // The order of the members matters: port_ is set by binding http_, game_ needs the port for
    // its address, and switchboard_ refers to game_.
    httplib::Server http_;
    const int port_;
    std::mutex mutex_;  ///< Guards the game and the switchboard.
    Game game_;
    Switchboard switchboard_;
    std::optional<AnswerEncoder> encoder_;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex heldMutex_;
    std::multiset<TimeSpan> heldUntil_;
    std::thread listener_;
};

CommandResult LocalServer::Command(const std::string& baseUrl, const std::vector<std::string>& words) {
    httplib::Client client(baseUrl);
    const httplib::Result answer = client.Post("/switch", Dump(Json(words)), "application/json");
    if (!answer) throw IoError(baseUrl + " cannot be reached: " + httplib::to_string(answer.error()));
    // Without ServesSwitches the path has no POST handler, so the library itself answers 404.
    if (answer->status == 404) throw IoError(baseUrl + " takes no switches");
    return {answer->status == 200, answer->body};
}

LocalServer::LocalServer(const ServerOptions& options) : host_(std::make_unique<Host>(options)) {}

// Defined here, where Host is complete, because unique_ptr needs the whole type to delete it.
LocalServer::~LocalServer() = default;

int LocalServer::Port() const {
    return host_->Port();
}

std::string LocalServer::BaseUrl() const {
    return host_->BaseUrl();
}

int LocalServer::HeldCalls() const {
    return host_->HeldCalls();
}

Guid LocalServer::Player() const {
    return host_->Player();
}

CommandResult LocalServer::Command(const std::vector<std::string>& words) {
    return host_->Command(words);
}

}  // namespace Velkor::Server
