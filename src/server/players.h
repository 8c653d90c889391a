#pragma once

#include "server/world.h"

// New accounts, and the forms in which answers show a player.

namespace Velkor::Server {

/// Stores the account with a token and the wallet that a new player gets.
Account& OpenAccount(const World& world, Account account);

/// What anybody may see of a player in a list.
Json SummaryJson(const World& world, const Account& player);
Json PlayerListJson(const World& world, const std::vector<const Account*>& players);
/// The summary with league and streak.
Json PublicJson(const World& world, const Account& player);
/// The block that brings a player's own client up to date.
Json RefreshJson(const World& world, Account& player);
/// The refresh with the token that opens the account.
Json CredentialsJson(const World& world, Account& player);
/// Adds the caller's refresh to an answer.
Json Refreshed(const Call& call, Json answer);

Json VersusJson(const Account& player, const Guid& opponent);
Json FollowJson(const Account& player, const Guid& other);
Json AvatarJson(const World& world, const AvatarEntry& avatar);
Json NoAdsJson(const Account& player);

}  // namespace Velkor::Server
