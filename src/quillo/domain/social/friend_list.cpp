/*
 * Keeps one list for both networks, with flags on each entry telling where the friendship comes
 * from. Lookups go through EntryOf, and removals clear a flag first and then drop the entries that
 * have none left. Facebook friends can be added before their account is known; UpdateQuilloIds
 * then links them or removes them.
 */
#include "quillo/domain/social/friend_list.h"

#include "base/lists.h"
#include "base/strings.h"
#include "quillo/domain/player/player_resumo.h"

namespace Velkor::Quillo::Domain {

namespace {

int Bits(AmizadeType type) {
    return static_cast<int>(type);
}

// Either id is enough for a match. Empty ids are skipped, or two Facebook friends without a known
// account would pass for the same player.
auto EntryOf(const Ref<IDisplayPlayer>& player) {
    return [id = player->QuilloId(), facebookId = player->FacebookId()](const Ref<Friend>& entry) {
        if (!id.IsEmpty() && entry->Player->QuilloId() == id) return true;
        return !Strings::IsBlank(facebookId) && entry->Player->FacebookId() == facebookId;
    };
}

}  // namespace

FacebookDisplayPlayer::FacebookDisplayPlayer(std::string displayName, std::string avatarUrl, std::string facebookId)
    : DisplayName_(std::move(displayName)), AvatarUrl_(std::move(avatarUrl)), FacebookId_(std::move(facebookId)) {}

// Until this runs, the id is empty and the player does not count as a content creator.
void FacebookDisplayPlayer::UpdateQuilloId(const Ref<PlayerResumo>& playerSummary) {
    QuilloId_ = playerSummary->Id;
    ContentCreator_ = playerSummary->ContentCreator();
}

void FriendshipState::AddType(AmizadeType type) {
    Type = static_cast<AmizadeType>(Bits(Type) | Bits(type));
}

void FriendshipState::RemoveType(AmizadeType type) {
    Type = static_cast<AmizadeType>(Bits(Type) & ~Bits(type));
}

bool FriendshipState::ContainsType(AmizadeType type) const {
    // Asks for all the given bits, so a combined value needs both networks, and None is always
    // contained.
    return (Bits(Type) & Bits(type)) == Bits(type);
}

bool FriendList::IsFriend(const Ref<IDisplayPlayer>& player) const {
    return Lists::Any(Friends_, EntryOf(player));
}

Ref<Friend> FriendList::GetFriend(const Ref<IDisplayPlayer>& player) const {
    return Lists::First(Friends_, EntryOf(player));
}

void FriendList::AddFriend(const Ref<IDisplayPlayer>& player, AmizadeType type) {
    // A known player only gains a flag: Quillo (1) with Facebook (2) gives 3.
    if (IsFriend(player)) return GetFriendState(player)->AddType(type);
    Friends_.push_back(New<Friend>(player, New<FriendshipState>(type)));
}

void FriendList::RemoveQuilloFriend(const Ref<IDisplayPlayer>& player) {
    GetFriendState(player)->RemoveType(AmizadeType::Quillo);
    // An entry with 3 keeps 2 and stays as a Facebook friend; one with 1 falls to 0 and goes.
    DropEndedFriendships();
}

void FriendList::RemoveAllFacebookFriends() {
    for (const Ref<Friend>& entry : Friends_) entry->State->RemoveType(AmizadeType::Facebook);
    DropEndedFriendships();
}

void FriendList::UpdateQuilloIds(const std::vector<Ref<PlayerResumo>>& playerSummaries) {
    for (const Ref<PlayerResumo>& summary : playerSummaries) {
        const auto isLinked = [&](const Ref<Friend>& entry) {
            return entry->Player->FacebookId() == summary->FacebookId();
        };
        if (const Ref<Friend> entry = Lists::FirstOrDefault(Friends_, isLinked)) entry->UpdateQuilloId(summary);
    }
    // Must follow the loop, which fills in the missing ids. Entries with an id stay even when no
    // summary names them.
    std::erase_if(Friends_, [](const Ref<Friend>& entry) { return entry->Player->QuilloId().IsEmpty(); });
}

void FriendList::DropEndedFriendships() {
    std::erase_if(Friends_, [](const Ref<Friend>& entry) { return entry->State->Type == AmizadeType::None; });
}

}  // namespace Velkor::Quillo::Domain
