#pragma once

#include <string>

#include "platform/desktop/simulated_phone.h"

namespace Velkor::Platform {

/// What the three sign-in providers have alike: a dialog in which a user is picked, a session that outlives the game's
/// data, and credentials of the form that the local server takes.
///
/// `set PROVIDER ...` says how the dialog ends, and `user PROVIDER NAME` who signs in. That is at first a user whom
/// only this phone has; "veteran" is one whom the local server has already linked to another account.
class SimulatedSignIn : public StandIn {
protected:
    /// `titleWord` names the dialog's title among the phone's words.
    SimulatedSignIn(SimulatedPhone& phone, std::string provider, std::string titleWord);

    /// With Succeed the session has begun.
    void ShowDialog(Action<Outcome> onClosed);
    /// Empty without a session.
    std::string SessionUser() const;
    std::string Credential() const;
    void EndSession();

private:
    std::string OwnUser() const;
    void Close(Outcome outcome, const std::string& user, const Action<Outcome>& onClosed);
    PhoneState& State() const { return Phone->State(provider_); }

    const std::string provider_;
    const std::string titleWord_;
};

}  // namespace Velkor::Platform
