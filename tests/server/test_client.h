#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "server/json.h"
#include "server/local_server.h"

namespace Velkor::Server {

inline const std::string NoId = "00000000-0000-0000-0000-000000000000";

/// A server with plain answers on a virtual clock, and a way to call it over HTTP.
class ServerTest : public testing::Test {
protected:
    struct Reply {
        int Status = 0;
        std::string Body;
        std::string Encoding;
    };

    /// One player's phone.
    struct Phone {
        ServerTest* Test = nullptr;
        std::string Language = "en";
        std::string PushId;
        std::string Id;
        std::string Token;

        /// The whole envelope.
        Json Try(const std::string& route, Json fields = Json::object()) const;
        /// The record; throws unless the answer is ok.
        Json Call(const std::string& route, const Json& fields = Json::object()) const;
        Json Request(const std::string& route, const Json& model) const { return Call(route, {{"request", model}}); }
        Json Refresh() const { return Call("player/login", {{"firebasePushId", PushId}}); }
        int Balance(const char* currency) const { return Refresh()["Bank"][currency]; }
        /// The player's coins, gems and lives as the server keeps them, seen without logging in.
        Json Wallet() const;

        Json Categories() const;
        /// The request for a round, with that many right answers and the rest left empty.
        Json Round(const std::string& letter, const Json& categories, int right) const;
        Json NewRound(const std::string& opponent, int right = 5) const;
        Json ReplyTo(const Json& match, int right = 5) const;
        /// The records of the notifications that have come.
        std::vector<Json> Pushes() const;
    };

    ServerTest() { Restart(); }

    void Restart(bool encodeAnswers = false);
    Phone Register(const std::string& language = "en");
    /// Throws when the command fails.
    std::string Switch(const std::string& line);
    Reply Post(const std::string& path, const std::string& body) const;
    Reply Get(const std::string& pathOrUrl) const;

    VirtualClock clock_;
    TemporaryFolder folder_;
    std::unique_ptr<LocalServer> server_;
    int phones_ = 0;
};

}  // namespace Velkor::Server
