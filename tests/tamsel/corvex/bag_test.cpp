/*
 * Checks that a bag finds items by the id of a key item, and that its answers follow as items are
 * spawned, hidden and destroyed.
 */
#include "tamsel/corvex/bag.h"

#include "support/engine/stage_fixture.h"

namespace Velkor::Tamsel::Corvex {
namespace {

using BagTest = StageFixture;

TEST_F(BagTest, FollowsItsItemsComingGoingAndHiding) {
    using enum BagItem::status;
    const auto bag = Bag::Create();
    WriteAsset("templates/key", "BagItem: coins");
    // Only loaded as a template, not spawned, so the key itself does not count as an item.
    const auto key = Assets::LoadTemplate<BagItem>("templates/key");
    EXPECT_FALSE(bag->BagItemExists(key));
    EXPECT_THROW(bag->First(key), KeyNotFoundError);

    const auto first = Spawn<BagItem>("BagItem: coins");
    const auto second = Spawn<BagItem>("BagItem: coins");
    EXPECT_THROW(bag->Single(key), InvalidOperationError);
    first->SetActive(false);
    // A hidden item stays in the bag and drops out only when Active is asked for.
    EXPECT_EQ(bag->First(key), first);
    EXPECT_EQ(bag->First(key, Active), second);

    second->DestroyObjectNow();
    EXPECT_EQ(bag->Single(key), first);
    EXPECT_FALSE(bag->BagItemExists(key, Active));
    first->ManualStatusChange = true;
    first->SetActive(true);
    // With ManualStatusChange set, showing the object no longer changes its status.
    EXPECT_EQ(first->Status(), Inactive);
}

}  // namespace
}  // namespace Velkor::Tamsel::Corvex
