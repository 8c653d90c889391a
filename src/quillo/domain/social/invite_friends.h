#pragma once

#include <string>

#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class PlayerRefresh;
class PlayerResumo;
class PremiacaoRecebida;

/// What redeeming an invitation brought.
class InviteFriendsRedeem {
public:
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    /// The player who sent the invitation.
    Ref<PlayerResumo> Convidante;
    Ref<Domain::PlayerRefresh> PlayerRefresh;
};

/// The link with which the player invites friends.
class InviteFriendsResponse {
public:
    std::string Link;
};

using IInviteFriendRedeem = InviteFriendsRedeem;
using IInviteFriendsResponse = InviteFriendsResponse;

}  // namespace Velkor::Quillo::Domain
