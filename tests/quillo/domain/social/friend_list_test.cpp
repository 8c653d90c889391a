/*
 * Keeps friends from the game and from Facebook in one list. A Facebook friend is matched to a
 * player by the linked id, so adding, removing and updating must agree on when two entries are the
 * same person.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quillo/domain/social/friend_list.h"
#include "support/domain/samples.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace Samples;

Ref<PlayerResumo> LinkedPlayer(const std::string& name, const std::string& facebookId) {
    const auto player = Player(name);
    player->PlayerFacebook = New<PlayerFacebook>(facebookId);
    return player;
}

Ref<IDisplayPlayer> FacebookFriend(const std::string& facebookId) {
    return New<FacebookDisplayPlayer>("Friend", "", facebookId);
}

// The linked id joins fb1 to Bob, while fb2 stays separate, which gives two entries. Ending the
// Facebook links removes fb2 but keeps Bob for his other link; once that goes too, looking him up
// throws.
TEST(FriendList, AFriendOnBothNetworksIsOneEntryUntilBothLinksEnd) {
    FriendList list;
    const auto bob = LinkedPlayer("Bob", "fb1");
    list.AddFriend(bob, AmizadeType::Quillo);
    list.AddFriend(FacebookFriend("fb1"), AmizadeType::Facebook);
    list.AddFriend(FacebookFriend("fb2"), AmizadeType::Facebook);
    EXPECT_EQ(list.Friends().size(), 2u);
    EXPECT_TRUE(list.GetFriendState(bob)->ContainsType(AmizadeType::Facebook));

    list.RemoveAllFacebookFriends();
    ASSERT_EQ(list.Friends().size(), 1u);
    EXPECT_EQ(list.Friends()[0]->Player, bob);
    list.RemoveQuilloFriend(bob);
    EXPECT_THROW(list.GetFriend(bob), InvalidOperationError);
}

TEST(FriendList, FacebookFriendsWithoutAnAccountAreDropped) {
    FriendList list;
    list.AddFriend(Player("Cy"), AmizadeType::Quillo);
    // The two blank ids are not treated as the same person, so with Cy there are five entries.
    for (const char* id : {"fb1", "fb2", " ", " "}) list.AddFriend(FacebookFriend(id), AmizadeType::Facebook);
    EXPECT_EQ(list.Friends().size(), 5u);

    // Only fb1 is matched to an account and becomes Bob. The other three Facebook entries go, and
    // Cy stays because that friendship does not come from Facebook.
    list.UpdateQuilloIds({LinkedPlayer("Bob", "fb1")});
    EXPECT_EQ(list.Friends().size(), 2u);
    // Looked up with a freshly made player, so the match rests on identity data and not on the
    // same object.
    EXPECT_EQ(list.GetFriend(Player("Bob"))->Player->Source(), FriendSource::Facebook);
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
