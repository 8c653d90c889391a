/*
 * Turns an event about another player into a notification queued under the receiver's push id.
 * BodyOf chooses a template for the kind; SendPush translates it for the receiver, fills in the
 * other player's name and stores it with the data that the client gets.
 */
#include "server/pushes.h"

#include "base/strings.h"

namespace Velkor::Server {
namespace {

// These texts are also what Translate looks up, so a change of wording concerns the translations
// too. Kinds may share a text, as the record still carries the kind itself.
const char* BodyOf(PushKind kind) {
    switch (kind) {
        case PushKind::Challenge:
            return "{name} challenged you!";
        case PushKind::Turn:
        case PushKind::Nudge:
        case PushKind::Expiring:
            return "{name} is waiting for you.";
        case PushKind::Finished:
            return "{name} has played. See who won!";
        case PushKind::PlayerReportAccepted:
        case PushKind::WordReportAccepted:
        case PushKind::WordReportRefused:
            return "We have looked at your report.";
        case PushKind::PodiumLost:
        case PushKind::PromotionZoneLost:
            return "{name} has passed you in the league.";
        case PushKind::InvitationRedeemed:
        case PushKind::FriendJoined:
            return "{name} has joined the game!";
    }
    // Reached only by a value that is none of the enumerators, as each of those returns above.
    throw ArgumentOutOfRangeError("kind");
}

}  // namespace

void SendPush(const World& world, const Account& receiver, PushKind kind, const Account& other, const Match* match) {
    if (receiver.PushId.empty()) return;
    const std::string body = world.Data.Translate(BodyOf(kind), receiver.Language);
    Json record = {{"Type", kind},
                   {"Title", "Quillo"},
                   {"Body", Strings::Replace(body, "{name}", other.Name)},
                   {"Player", other.Id.ToString()},
                   {"AvatarUrl", world.Url(other.Avatar)}};
    // The language here is the match's, which may differ from the receiver's that the body is
    // written in.
    if (match) record.update({{"Partida", match->Id.ToString()}, {"Language", match->Language}});
    world.Saved.AddPush(receiver.PushId, {{"Identificador", EnumName(kind)}, {"Record", record}});
}

}  // namespace Velkor::Server
