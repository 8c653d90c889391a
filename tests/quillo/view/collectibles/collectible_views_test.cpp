/*
 * Checks the collectibles grid and the look of a single item, each built from a YAML layout. The
 * grid works out its columns in Setup and uses them to scroll to an item's row. The item maps a
 * status and an unlock type to at most one icon, and separate calls add the currency or the
 * effects of a new collectible.
 */
#include <gtest/gtest.h>

#include "engine/scene/rect_transform.h"
#include "quillo/view/collectibles/collectible_views.h"
#include "support/engine/input_fixture.h"

namespace Velkor::Quillo::View {
namespace {

using Status = CollectibleItemView::Status;
using Unlock = CollectibleItemView::UnlockType;

class CollectibleViewsTest : public InputFixture {};

TEST_F(CollectibleViewsTest, TheGridCountsItsColumnsAndScrollsToTheRowOfAnItem) {
    const auto grid = Show(R"(
rect: {size: [1000, 600]}
CollectibleHolderView: {Grid: "@Content", CollectibleHolderVfx: "@self", Content: "@Content"}
CollectibleHolderVfx:
children:
  - {name: Content, rect: {anchor: top, h: 600}, grid: {cell: 200, spacing: 40, padding: [20, 20, 0, 0]}})");
    const auto view = grid->GetComponent<CollectibleHolderView>();

    // Four cells of 200 with three gaps of 40 take 920 of the 1000 available, and a fifth would
    // need 1160.
    view->Setup();
    EXPECT_EQ(view->HorizontalCount(), 4);

    // With four columns, index 9 lies in row 2 counted from zero. A row takes 200 + 40, so the
    // content moves by 480, and two seconds let the scroll finish.
    view->GoToSelectedIndex(9);
    Advance(2);
    EXPECT_FLOAT_EQ(grid->FindChild("Content")->GetTransform()->AnchoredPosition().y, 480);
}

TEST_F(CollectibleViewsTest, AnItemShowsTheIconOfItsState) {
    const auto item = Show(R"(
CollectibleItemView:
  Outline: "@Outline"
  IconPadlock: "@Padlock"
  IconCheck: "@Check"
  IconGem: "@Gem"
  IconCoin: "@Coin"
  IconBgDsColorView: "@Background"
  NewCollectibleGodRays: "@Rays"
  NewCollectibleMainKinem: "@Mark"
  NewCollectibleShineKinem: "@Shine"
children:
  - {name: Outline, active: false}
  - {name: Background, solid: disc, color_token: card, children: [{name: Padlock}, {name: Check}, {name: Gem}, {name: Coin}]}
  - {name: Rays, active: false}
  - {name: Mark, animate: {Intro: pop_in, Attention: pop_in}}
  - {name: Shine, animate: {initial: none, Attention: bump}})");
    const auto view = item->GetComponent<CollectibleItemView>();
    // Visibility is read through the hierarchy, so an icon under a hidden Background does not
    // count even if it is active itself.
    const auto shown = [&] {
        std::string icons;
        for (const char* name : {"Background/Padlock", "Background/Check", "Background/Gem", "Background/Coin"}) {
            if (item->FindChild(name)->IsActiveInHierarchy()) icons += item->FindChild(name)->Name() + " ";
        }
        return icons;
    };

    const struct {
        Status status;
        Unlock unlock;
        std::string icons;
    } cases[] = {
        {Status::Bloqueado, Unlock::Coins, "Padlock "}, {Status::Desbloqueavel, Unlock::Coins, "Coin "},
        {Status::Desbloqueavel, Unlock::Gems, "Gem "},  {Status::Desbloqueavel, Unlock::Level, ""},
        {Status::Disponivel, Unlock::Gems, ""},         {Status::Equipado, Unlock::Coins, "Check "},
        {Status::Unknown, Unlock::Coins, ""},
    };
    // One view goes through the cases in turn, so SetDisplay must also clear the icon left by the
    // case before.
    for (const auto& each : cases) {
        view->SetDisplay(each.status, each.unlock);
        EXPECT_EQ(shown(), each.icons) << EnumName(each.status) << " " << EnumName(each.unlock);
    }

    // The purchase's confirmation shows an owned item with its currency.
    view->SetDisplay(Status::Disponivel, Unlock::Gems);
    EXPECT_FALSE(item->FindChild("Background")->IsActiveSelf());
    // The icon sits under Background, which was just found hidden, so SetUnlockType has to bring
    // the parent back as well as the gem.
    view->SetUnlockType(Unlock::Gems);
    EXPECT_EQ(shown(), "Gem ");

    view->NewCollectible(/*isNew=*/true, /*firstTime=*/false);
    Advance(1);
    EXPECT_TRUE(item->FindChild("Rays")->IsActiveSelf());
    // The rays must go at once: no time passes between this call and the check.
    view->NewCollectible(/*isNew=*/false, /*firstTime=*/false);
    EXPECT_FALSE(item->FindChild("Rays")->IsActiveSelf());
}

}  // namespace
}  // namespace Velkor::Quillo::View
