/*
 * Checks how prizes are shown: the overlay that presents them, the rows of prizes on the XP road,
 * and the numbers behind the road's bars. The overlay tests open the Premio scene over a plain
 * screen and watch what becomes of the item or icon it borrowed from there. The row tests fill
 * PremiosHolderController again and again and read back its children, since reusing items in the
 * right order is the point. The last two tests need no running game and compare plain values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/console.h"

#include "engine/assets/assets.h"
#include "engine/controls/button.h"
#include "engine/render/image.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/premio/premios_holder_controller.h"
#include "quillo/controller/premio/quillo_xp_road_controller.h"
#include "quillo/domain/avatar/avatar.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/player/player_level.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/shop/product.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/service/collectibles/i_collectible_service.h"
#include "quillo/service/shop/i_quillo_shop_service.h"
#include "quillo/view/premio/icon_setup_view.h"
#include "quillo/view/premio/xp_road_views.h"
#include "support/game/game_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

using namespace Domain;

// Holds the screen underneath and the overlay above it. A handle turns false once its object is
// destroyed, which is how the tests see that the overlay has closed by itself.
class PrizeOverlayTest : public GameFixture {
protected:
    void SetUp() override {
        Boot(3);
        Screen = OpenPlainScreen();
    }

    // Returns only when the overlay is in front, so Overlay can be used at once. Closes goes up
    // when the overlay reports that it has closed.
    void Open(PremioSceneType type, const Ref<Premiacao>& prize) {
        Screen->PushOverlay(New<PremioSceneData>(
                                prize, type, [this] { ++Closes; }, false, /*goldenChest=*/true,
                                DoubleRewardedType::NoDoubleReward, GameMode::Unknown),
                            true);
        Overlay = AwaitScreen("Premio");
    }

    Handle<NavigableScene> Screen;
    Handle<NavigableScene> Overlay;
    int Closes = 0;
};

TEST_F(PrizeOverlayTest, ACollectibleThatFliesToItsTabIsNewOnlyOnce) {
    // The tab stands on the screen below the overlay and gives the collectible somewhere to fly
    // to.
    const auto tab = Instantiate<View::BagItem>("templates/effects/bag/tab_collectibles", Screen);
    int arrivals = 0;
    tab->OnCollect.Add([&] { ++arrivals; });
    const auto theme = New<CollectibleResumo>(Guid::NewGuid(), "ocean", "Ocean", CollectibleType::Theme);

    // The overlay of this type closes without a tap, so letting time pass is enough.
    Open(PremioSceneType::NoChestAutoHide, New<Premiacao>(std::vector<Ref<Premio>>(), std::vector{theme}));
    Advance(5);

    EXPECT_FALSE(Overlay);
    EXPECT_EQ(Closes, 1);
    EXPECT_EQ(arrivals, 1);
    // The theme passes through both the overlay and the tab, but must be counted as new once.
    EXPECT_EQ(App().GetService<Service::ICollectibleService>()->GetNewUnlockedCollectiblesCount(), 1);
}

TEST_F(PrizeOverlayTest, AChestReturnsToItsPlaceHoweverTheOverlayCloses) {
    const auto chest = Instantiate<View::ChestIconSetupView>("templates/premio/chest_icon", Screen);
    int returns = 0;
    chest->Setup([&] { ++returns; });
    const auto coins =
        New<Premiacao>(std::vector{New<Premio>(PremioType::Coins, 5)}, std::vector<Ref<CollectibleResumo>>());

    // The first round closes with the button and the second with back. The same chest serves both,
    // so it must also be fit to be borrowed again after its return.
    for (const bool byBack : {false, true}) {
        returns = 0;
        // Marks this chest as the one the overlay borrows, so it has to come before the overlay
        // opens.
        chest->SetBagItemActive();
        Open(PremioSceneType::ChestWithButtons, coins);
        Advance(3);
        // The chest stays away for as long as the overlay is open; only closing brings it back.
        EXPECT_EQ(returns, 0);

        byBack ? Overlay->OnBackClick()
               : Overlay->FindChild("ContinueButton")
                     ->GetComponent<Engine::ButtonController>()
                     ->GetButton()
                     ->OnClick.Invoke();
        Advance(3);
        EXPECT_FALSE(Overlay);
        EXPECT_EQ(returns, 1);
    }
}

// As when the game goes back to its start: the screen and the overlay that borrowed its icon go in one frame, and
// the icon, going too, is neither brought back nor animated.
TEST_F(PrizeOverlayTest, AnIconIsNotBroughtBackWhenItsScreenGoesWithTheOverlay) {
    const auto pack =
        Await(App().GetService<Service::IQuilloShopService>()->GetProducts()).Data->CoinsProductList.at(0);
    const auto icon = Instantiate<View::IconSetupView>("templates/shop/product_icon", Screen);
    int returns = 0;
    icon->Setup([&] { ++returns; });
    icon->SetBagItemActive();
    // Hidden when it leaves, so that it was never faded out.
    icon->SetActive(false);
    // Built from a shop product rather than a Premiacao, which is why Open is not used here.
    Screen->PushOverlay(New<PremioSceneData>(pack, [this] { ++Closes; }, true), true);
    Overlay = AwaitScreen("Premio");
    Advance(3);
    ASSERT_TRUE(Overlay);
    // Active again before everything goes, so a hidden icon cannot be the reason why no return is
    // seen.
    icon->SetActive(true);

    // Capturing starts only now, so that errors from opening the overlay do not count against the
    // teardown.
    ConsoleCapture console;
    // Both are destroyed before the next Step. With a frame between them, the overlay would close
    // over a living screen and could rightly bring the icon back.
    Overlay->DestroyObject();
    Screen->DestroyObject();
    Step();

    EXPECT_FALSE(icon);
    EXPECT_EQ(returns, 0);
    EXPECT_THAT(console.TakeErrors(), testing::IsEmpty());
}

// Keeps one row on a plain screen and fills it for one level after another, as a scrolling list
// does with its rows.
class XpRoadPrizeRowTest : public GameFixture {
protected:
    void SetUp() override {
        Boot(3);
        Screen = OpenPlainScreen();
        Row = Instantiate<PremiosHolderController>("templates/xp_road/prize_row", Screen);
    }

    // The short form, for the fixture's own row and a level that unlocks no feature.
    void Fill(std::vector<Ref<Premio>> premios, std::vector<Ref<CollectibleResumo>> collectibles,
              const Ref<Categoria>& categoria = nullptr) {
        Fill(Row, std::move(premios), std::move(collectibles), categoria, {});
    }

    // Calls Init on a row that may already show another level, so each call after the first is a
    // recycling. The short wait lets a few frames pass before the items are read.
    void Fill(const Handle<PremiosHolderController>& row, std::vector<Ref<Premio>> premios,
              std::vector<Ref<CollectibleResumo>> collectibles, const Ref<Categoria>& categoria,
              const std::vector<FeatureType>& features) {
        LevelInfo level;
        level.Level = 5;
        level.Premiacao = New<Premiacao>(std::move(premios), std::move(collectibles));
        row->Init(*Screen, *Screen, level, SceneId::XpRoad, categoria, features);
        Advance(0.1f);
    }

    /// Those shown; a row that shares its spares keeps those it has no use for among its children, hidden.
    std::vector<std::string> Items(const Handle<PremiosHolderController>& row = nullptr) const {
        std::vector<std::string> names;
        // Without a row given, the fixture's own is read. The order of the children is the order
        // in which the prizes are shown.
        for (const auto& item : (row ? row : Row)->Children()) {
            if (item->IsActiveSelf()) names.push_back(item->Name());
        }
        return names;
    }

    Handle<NavigableScene> Screen;
    Handle<PremiosHolderController> Row;
};

TEST_F(XpRoadPrizeRowTest, ARecycledRowShowsTheNewLevelsPrizesInOrderAndKeepsItsCurrencies) {
    const auto theme = New<CollectibleResumo>(Guid::NewGuid(), "ocean", "Ocean", CollectibleType::Theme);
    const auto coins = [](int amount) { return New<Premio>(PremioType::Coins, amount); };
    const auto gems = [](int amount) { return New<Premio>(PremioType::Gems, amount); };

    // The currencies are passed first, but the row puts the collectible before them.
    Fill({coins(50), gems(2)}, {theme});
    ASSERT_EQ(Items(), (std::vector<std::string>{"Collectible", "Coins", "Gems"}));

    Fill({coins(70), gems(3)}, {});
    ASSERT_EQ(Items(), (std::vector<std::string>{"Coins", "Gems"}));
    // The gems item of the fill before must not stay visible when the new level gives none.
    Fill({coins(80)}, {});
    ASSERT_EQ(Items(), (std::vector<std::string>{"Coins"}));
    EXPECT_EQ(TextOf(Row, "Coins/Label"), "80");

    const auto categoria = New<Categoria>();
    categoria->Nome = "Rivers";
    Fill({coins(90), gems(4)}, {theme}, categoria);
    ASSERT_EQ(Items(), (std::vector<std::string>{"Category", "Collectible", "Coins", "Gems"}));
    EXPECT_EQ(TextOf(Row, "Coins/Label"), "90");

    // The currency items are the ones already there, wherever they stood.
    const Handle<GameObject> keptCoins = Row->Children()[2];
    // The category and the collectible stood before the coins, which put them at index 2. Without
    // those two the same object has to move to index 0, and the next fill moves it back to 2.
    Fill({coins(100), gems(5)}, {});
    EXPECT_EQ(Items(), (std::vector<std::string>{"Coins", "Gems"}));
    EXPECT_EQ(Row->Children()[0], keptCoins);
    Fill({coins(110), gems(6)}, {theme}, categoria);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Category", "Collectible", "Coins", "Gems"}));
    EXPECT_EQ(Row->Children()[2], keptCoins);
    // The item is the old one but its text is not: it said 90 when the handle was taken.
    EXPECT_EQ(TextOf(Row, "Coins/Label"), "110");
    EXPECT_EQ(TextOf(Row, "Gems/Label"), "6");

    // This clears the kept currency items as well, so the next fill makes new ones and the old
    // handle turns empty.
    Row->DeletePyramidObjects();
    EXPECT_TRUE(Items().empty());
    Fill({coins(130)}, {});
    EXPECT_EQ(Items(), (std::vector<std::string>{"Coins"}));
    EXPECT_FALSE(keptCoins);
}

TEST_F(XpRoadPrizeRowTest, RowsThatShareSparesFillTheItemsMadeAheadOrLeftOverByAnother) {
    const auto other = Instantiate<PremiosHolderController>("templates/xp_road/prize_row", Screen);
    const auto spares = New<SparePrizeItems>();
    // Both rows hold the same object, so what one of them sets aside the other can take.
    Row->ShareSpares(spares);
    other->ShareSpares(spares);
    const auto shelf = GameObject::Create("Shelf", Screen);
    // Items wait on an inactive parent, so one that is later active in the hierarchy must have
    // left the shelf.
    shelf->SetActive(false);
    const SpareNeeds needs{.Features = 1, .Categories = 1};
    // Each call makes at most one item and tells whether it did. The two needs, one feature and
    // one category, are met after two calls, whichever row makes them, so the third returns false.
    EXPECT_TRUE(Row->PrepareSpare(shelf, needs));
    EXPECT_TRUE(other->PrepareSpare(shelf, needs));
    EXPECT_FALSE(Row->PrepareSpare(shelf, needs));
    ASSERT_EQ(shelf->Children().size(), 2u);
    const Handle<GameObject> madeAhead = shelf->Children()[0];
    const auto coins = [](int amount) { return New<Premio>(PremioType::Coins, amount); };

    // The feature made ahead is placed, shown and filled as a new one would be; the category waits on.
    Fill(other, {coins(10)}, {}, nullptr, {FeatureType::Zen});
    EXPECT_EQ(Items(other), (std::vector<std::string>{"Feature", "Coins"}));
    EXPECT_EQ(other->Children()[0], madeAhead);
    EXPECT_TRUE(madeAhead->IsActiveInHierarchy());
    // This row has no spares and makes its own item, which gives the label that a reused item must
    // match.
    const auto alone = Instantiate<PremiosHolderController>("templates/xp_road/prize_row", Screen);
    Fill(alone, {coins(10)}, {}, nullptr, {FeatureType::Zen});
    EXPECT_EQ(TextOf(other, "Feature/Label"), TextOf(alone, "Feature/Label"));
    // The feature has left the shelf and only the category still waits there.
    EXPECT_EQ(shelf->Children().size(), 1u);

    // What a row no longer needs is hidden for another to take, and one that still looks as its template made it
    // serves a feature that leaves the item as it is.
    Fill(other, {coins(20)}, {}, nullptr, {});
    EXPECT_EQ(Items(other), (std::vector<std::string>{"Coins"}));
    EXPECT_FALSE(madeAhead->IsActiveSelf());
    // The hidden item is still a child of the other row, and has to change its parent to serve
    // this one.
    Fill(Row, {coins(30)}, {}, nullptr, {FeatureType::Zen});
    EXPECT_EQ(Items(), (std::vector<std::string>{"Feature", "Coins"}));
    EXPECT_EQ(Row->Children()[0], madeAhead);
    Fill(Row, {coins(40)}, {}, nullptr, {});
    Fill(other, {coins(50)}, {}, nullptr, {FeatureType::Ranking});
    EXPECT_EQ(Items(other), (std::vector<std::string>{"Feature", "Coins"}));
    EXPECT_NE(other->Children()[0], madeAhead) << "an item with a feature's look cannot serve one that has none";

    // An avatar's item is filled again once its loader has gone with the picture, and loads the next one.
    EXPECT_TRUE(Row->PrepareSpare(shelf, {.Avatars = 1}));
    // The category made earlier still waits on the shelf, so the newest item is the last child,
    // not the first.
    const Handle<GameObject> avatarAhead = shelf->Children().back();
    // Builds the level by hand, because Fill has no way to pass avatars. The picture comes from
    // the test's own server.
    const auto unlocks = [&](int levelNumber, const std::string& picture) {
        LevelInfo level;
        level.Level = levelNumber;
        level.Premiacao = New<Premiacao>(std::vector{coins(60)}, std::vector<Ref<CollectibleResumo>>());
        level.Avatares = {New<AvatarIdentificavel>(Guid::NewGuid(), Server.BaseUrl() + "/pictures/avatars/" + picture)};
        return level;
    };
    // A function and not a value, because the sprite changes while the item passes from row to
    // row.
    const auto shown = [&] { return avatarAhead->FindChild("Avatar")->GetComponent<Image>()->GetSprite(); };
    std::vector<Ref<Sprite>> pictures;
    // One avatar item serves both rounds: Row fills it with the first picture and sets it aside,
    // then the other row fills it with the second.
    for (const auto& [row, levelNumber, picture] :
         {std::tuple{Row, 6, "bandana.svg"}, std::tuple{other, 8, "beanie.svg"}}) {
        SCOPED_TRACE(picture);
        row->Init(*Screen, *Screen, unlocks(levelNumber, picture), SceneId::XpRoad, nullptr, {});
        Advance(1);
        EXPECT_EQ(Items(row), (std::vector<std::string>{"NewAvatar", "Coins"}));
        ASSERT_TRUE(avatarAhead->IsActiveInHierarchy());
        ASSERT_TRUE(shown());
        // Having some sprite proves little, since the default picture is one too.
        EXPECT_NE(shown(), Sprite::Load("avatar_default"));
        EXPECT_FALSE(avatarAhead->GetComponentInChildren<Engine::LazyImageController>()) << "it goes once loaded";
        pictures.push_back(shown());

        // A level without an avatar makes the row set the item aside, ready for the next round.
        Fill(row, {coins(70)}, {}, nullptr, {});
        EXPECT_FALSE(avatarAhead->IsActiveSelf());
    }
    // If the second load had done nothing, the item would still show the first picture.
    EXPECT_NE(pictures.front(), pictures.back());
    const auto avatars = [](const Handle<PremiosHolderController>& row) {
        // Hidden children count here, unlike in Items, so a second avatar item that was made and
        // then set aside would be found.
        return std::ranges::count_if(row->Children(), [](const auto& item) { return item->Name() == "NewAvatar"; });
    };
    EXPECT_EQ(avatars(Row) + avatars(other), 1) << "no other was made";

    // Gems, which fewer levels give than coins, are made ahead as well.
    EXPECT_TRUE(Row->PrepareSpare(shelf, {.Gems = 1}));
    const Handle<GameObject> gemsAhead = shelf->Children().back();
    Fill(other, {coins(80), New<Premio>(PremioType::Gems, 2)}, {}, nullptr, {});
    EXPECT_EQ(Items(other), (std::vector<std::string>{"Coins", "Gems"}));
    // The parent is now the row and no longer the shelf, so this very item was taken instead of a
    // new one being made.
    EXPECT_EQ(gemsAhead->Parent(), other->GetObject());
    EXPECT_TRUE(gemsAhead->IsActiveInHierarchy());
}

// A card shows the XP of the level before its own. The prize takes level 3 from 80 to 100, so card
// 4 runs from 80 to 100 and card 5 from 0 to 25. Without a prize nothing moves: the player, at
// level 4 with 25 XP, gives a full bar on card 4, 25 on card 5 and none on card 6.
TEST(XpRoadDataTest, BarsShowThePrizesXpOrElseThePlayers) {
    const auto prize = New<PremiacaoRecebida>();
    prize->ProgressaoPremiacaoProgressaoXp = New<PremiacaoProgressaoXp>();
    prize->ProgressaoPremiacaoProgressaoXp->ProgressaoPorLevel = {New<PremiacaoProgressaoXpInfo>(3, 4, 80, 100, 100),
                                                                  New<PremiacaoProgressaoXpInfo>(4, 4, 0, 25, 100)};
    const struct {
        Ref<PremiacaoRecebida> Prize;
        int Level, From, To;
    } cases[] = {{prize, 3, 100, 100},   {prize, 4, 80, 100},  {prize, 5, 0, 25}, {prize, 6, 0, 0},
                 {nullptr, 4, 100, 100}, {nullptr, 5, 25, 25}, {nullptr, 6, 0, 0}};
    for (const auto& [received, level, from, to] : cases) {
        const QuilloXpRoadData card(New<LevelInfo>(level, 100), PlayerLevel(4, 25, 100), received, nullptr, {});
        EXPECT_EQ(std::pair(card.StartingXp, card.EndingXp), std::pair(from, to)) << level;
        EXPECT_FLOAT_EQ(card.EndingXpPercentage, static_cast<float>(to) / 100) << level;
        // A card has a reward only if its bar moves: card 4 goes from 80 to 100 and has one, while
        // card 3 stands at 100 throughout.
        EXPECT_EQ(card.CardHasReward, from != to) << level;
    }
}

// A tip 40 wide on a bar 300 long needs 20 on each side of its centre. At 0.05 the centre is at
// 15, so it moves 5 to the right; at 0.98 it is at 294, only 6 from the end, so it moves 14 to the
// left.
TEST(XpRoadTipTest, StaysInsideTheBar) {
    for (const auto& [progress, offset] :
         {std::pair(0.f, 20.f), {0.05f, 5.f}, {0.5f, 0.f}, {0.98f, -14.f}, {1.f, -20.f}}) {
        EXPECT_EQ(View::XpRoadXpBarTipAdjuster::TipOffset(40, 300, progress), offset) << progress;
    }
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
