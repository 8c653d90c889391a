/*
 * Models the redeem answer on top of the player metadata, adding the reward and the inviter.
 */
#pragma once

#include "quillo/domain/social/invite_friends.h"
#include "quillo/service/model/player/player_meta_data.h"

namespace Velkor::Quillo::Service::Model::Response {

struct PlayerResumo;
struct PremiacaoRecebida;

/// The answer of invitefriends/redeem.
struct InviteFriendsRedeem : PlayerMetaData {
    REFLECTED(InviteFriendsRedeem);
    Ref<Domain::InviteFriendsRedeem> ToDomain() const;

    // Qualified because the field shares its type's name.
    Ref<Response::PremiacaoRecebida> PremiacaoRecebida;
    Ref<PlayerResumo> Convidante;
};

}  // namespace Velkor::Quillo::Service::Model::Response
