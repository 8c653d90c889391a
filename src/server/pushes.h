#pragma once

#include "server/world.h"

namespace Velkor::Server {

NAMED_ENUM(PushKind, Challenge = 1000, Turn = 1001, Nudge = 1002, Expiring = 1003, Finished = 1004,
           PlayerReportAccepted = 1005, WordReportAccepted = 1006, WordReportRefused = 1007, PodiumLost = 1008,
           PromotionZoneLost = 1009, InvitationRedeemed = 1010, FriendJoined = 1011);

/// Queues a notification about another player, in the receiver's language. Bots and players without a phone get none.
void SendPush(const World& world, const Account& receiver, PushKind kind, const Account& other,
              const Match* match = nullptr);

}  // namespace Velkor::Server
