#pragma once

#include <functional>
#include <string>

#include "base/random.h"
#include "server/fields.h"
#include "server/game_data.h"
#include "server/store.h"

namespace Velkor::Server {

/// The game as one transaction sees it, at one instant.
struct World {
    const GameData& Data;
    Store& Saved;
    Random& Dice;
    DateTime Now;
    std::string BaseUrl;

    /// A person or a bot, or null.
    const Account* FindPlayer(const Guid& id) const;
    /// Throws a Refusal when there is none.
    const Account& Player(const Guid& id) const;

    std::string Url(const std::string& path) const { return BaseUrl + "/" + path; }
    /// The time until then as an answer gives it; zero once it has passed.
    std::string TimeUntil(DateTime date) const;
    DateTime After(const SpanRange& range) const;
    bool IsUnlocked(const Account& player, GameMode mode) const;
};

/// One request to the API.
struct Call : World {
    Fields Body;
    Account* Caller = nullptr;  ///< Null only on the routes that are open to anybody.
    std::function<void(Account&)> OnRegistered;

    Account& Me() const { return *Caller; }
    /// The model that most requests carry.
    Fields Request() const { return Body.Object("request"); }
    std::string Language() const { return Body.Text("lang"); }
    /// In the caller's language.
    std::string Translate(const std::string& english) const { return Data.Translate(english, Language()); }
    std::string Translate(const std::string& english, int count) const {
        return Data.Translate(english, Language(), count);
    }
    /// The address of one of the served pages in the caller's language, or in English where it has none.
    std::string PageUrl(const std::string& page) const;
};

}  // namespace Velkor::Server
