#pragma once

#include <functional>
#include <string>

#include "server/json.h"
#include "support/tamsel/service_bench.h"
#include "tamsel/service/http_caller.h"
#include "tamsel/service/service_code.h"

namespace Velkor::Quillo::Service {

/// Passes every call on to the server, and lets Rewrite change the answers of the calls that it Wants, read as the
/// server sent them and then sent on plain.
class RewritingTransport : public Tamsel::Service::IHttpCaller {
public:
    explicit RewritingTransport(const Testing::ServiceBench& bench) : Bench_(bench) {}

    Task<Tamsel::Service::HttpResponse<Tamsel::Service::Body>> PostJson(
        Tamsel::Service::UriCode uriCode, Tamsel::Service::HttpData data,
        Tamsel::Service::ProgressSink progress) override;
    Task<Tamsel::Service::HttpResponse<Tamsel::Service::Body>> GetBytes(
        Tamsel::Service::UriCode uriCode, Tamsel::Service::ProgressSink progress) override;

    static bool Is(const std::string& code, const Tamsel::Service::ServiceEndPointCode& endPoint) {
        return code == endPoint.Code();
    }

protected:
    virtual bool Wants(const std::string& code) const = 0;
    /// Whether it changed the answer.
    virtual bool Rewrite(const std::string& code, Server::Json& answer) = 0;

private:
    std::string Plain(const Tamsel::Service::HttpResponse<Tamsel::Service::Body>& response) const;

    const Testing::ServiceBench& Bench_;
    Ref<Tamsel::Service::IHttpCaller> Network_ = New<Tamsel::Service::HttpCaller>();
};

/// Spoils the record of every answer of one endpoint, from Spoil until Stop.
class SpoilingTransport : public RewritingTransport {
public:
    using RewritingTransport::RewritingTransport;

    void Spoil(const Tamsel::Service::ServiceEndPointCode& endPoint, std::function<void(Server::Json& record)> spoil) {
        Code_ = endPoint.Code();
        Spoil_ = std::move(spoil);
    }
    void Stop() { Spoil_ = nullptr; }

protected:
    bool Wants(const std::string& code) const override { return Spoil_ && code == Code_; }
    bool Rewrite(const std::string&, Server::Json& answer) override {
        if (answer["Record"].is_null()) return false;
        Spoil_(answer["Record"]);
        return true;
    }

private:
    std::string Code_;
    std::function<void(Server::Json& record)> Spoil_;
};

}  // namespace Velkor::Quillo::Service
