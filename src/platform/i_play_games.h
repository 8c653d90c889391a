#pragma once

#include <string>

#include "base/callback.h"

namespace Velkor::Platform {

/// Google Play Games. The signed-in identity outlives the installation. Callbacks come on the main thread.
class IPlayGames : public virtual Object {
public:
    /// The message of a sign-in that the player has called off.
    static constexpr const char* CancelledMessage = "Authentication canceled";

    virtual bool IsSupported() const = 0;
    /// The Play Games app is on the device.
    virtual bool IsAvailable() const = 0;
    /// Makes this the app's social platform, set to ask for a server auth code without forcing a refresh.
    virtual void Activate() = 0;

    virtual bool IsAuthenticated() const = 0;
    /// Calls back with whether it succeeded, and a message.
    virtual void Authenticate(bool silent, Action<bool, std::string> onComplete) = 0;
    virtual void SignOut() = 0;

    virtual std::string UserId() const = 0;
    virtual std::string ServerAuthCode() const = 0;
    /// Signs in again if need be. The code is empty when none can be had.
    virtual void GetAnotherServerAuthCode(Action<std::string> onComplete) = 0;
};

}  // namespace Velkor::Platform
