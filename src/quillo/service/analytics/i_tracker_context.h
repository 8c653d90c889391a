#pragma once

#include <optional>
#include <string>

#include "tamsel/core/pause.h"

namespace Velkor::Quillo::Domain {
class Config;
class PlayerLocal;
class PlayerPublico;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// All that the tracker asks of the rest of the game.
class ITrackerContext : public virtual Object {
public:
    /// Null before login.
    virtual Ref<Domain::PlayerLocal> PlayerLocal() const = 0;
    virtual Ref<Domain::Config> Config() const = 0;
    virtual std::string AppLanguageCode() const = 0;

    virtual int FriendCount() const = 0;
    virtual bool IsFriend(const Ref<Domain::PlayerPublico>& player) const = 0;
    virtual bool IsFacebookFriend(const Ref<Domain::PlayerPublico>& player) const = 0;
    virtual bool IsFacebookConnected() const = 0;

    virtual bool IsOnboarding() const = 0;
    /// The daily goal's prize is ready to be collected.
    virtual bool IsDailyGoalCompleted() const = 0;
    /// In the current marathon event; 0 when there is none.
    virtual int MarathonPoints() const = 0;
    virtual std::optional<std::string> AdNetworkName() const = 0;

    virtual void RegisterPauseListener(const Ref<Tamsel::Core::IPauseListener>& listener) = 0;
};

}  // namespace Velkor::Quillo::Service
