/*
 * Converts the answer to a redeemed invitation, joining the reward, the inviting player and the
 * refresh from the base model; reward and inviter must both be present.
 */
#include "quillo/service/model/social/invite_friends_redeem.h"

#include "base/field_table.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(InviteFriendsRedeem, (PlayerMetaData), PremiacaoRecebida, Convidante);

Ref<Domain::InviteFriendsRedeem> InviteFriendsRedeem::ToDomain() const {
    return New<Domain::InviteFriendsRedeem>(PremiacaoRecebida->ToDomain(), Convidante->ToDomain(), GetPlayerRefresh());
}

}  // namespace Velkor::Quillo::Service::Model::Response
