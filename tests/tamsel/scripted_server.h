/*
 * Serves HTTP on a thread of its own while the test scripts answers and reads the recorded
 * requests from another; one mutex guards both the handlers and the record. A request is noted
 * first and then answered by its path's handler. Destruction lets stalled handlers go before it
 * stops the server and joins the thread.
 */
#pragma once

#include <httplib.h>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Velkor::Testing {

/// A web server on loopback that answers each path as the test says, and remembers the requests.
class ScriptedServer {
public:
    using Handler = std::function<void(httplib::Response&)>;

    ScriptedServer() : port_(server_.bind_to_any_port("127.0.0.1")) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            HandlerFor(request)(response);
        };
        server_.set_keep_alive_max_count(1).Get(".*", serve).Post(".*", serve);
        // Starts in the constructor's body, when the members declared below thread_ exist, since
        // serve uses the mutex and both containers.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~ScriptedServer() {
        // Comes first, because a handler still waiting in Stall would keep the join below from
        // returning.
        ending_.set_value();
        server_.stop();
        thread_.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void On(const std::string& path, Handler handler) {
        const std::scoped_lock lock(mutex_);
        handlers_[path] = std::move(handler);
    }

    void Answer(const std::string& path, std::string body, int status = 200, httplib::Headers headers = {}) {
        On(path, [=](httplib::Response& response) {
            response.status = status;
            // Replaces the whole header map, so it has to precede set_content, which adds the
            // content type.
            response.headers = headers;
            response.set_content(body, "application/octet-stream");
        });
    }

    /// Answers an API path with an envelope that is ok.
    void AnswerRecord(const std::string& endPoint, const std::string& record) {
        Answer("/api/" + endPoint, R"({"Ok":true,"Status":0,"Msg":"","Record":)" + record + "}");
    }

    /// Keeps a handler from going on until the test is over.
    void Stall() const { ended_.wait(); }

    std::vector<httplib::Request> Requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    Handler HandlerFor(const httplib::Request& request) {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request);
        // Returns a copy, so the handler runs after the lock is released and one that stalls does
        // not block Requests.
        if (handlers_.contains(request.path)) return handlers_[request.path];
        return [](httplib::Response& response) { response.status = 404; };
    }

    httplib::Server server_;
    int port_;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Handler> handlers_;
    std::vector<httplib::Request> requests_;
    std::promise<void> ending_;
    std::shared_future<void> ended_ = ending_.get_future();
};

}  // namespace Velkor::Testing
