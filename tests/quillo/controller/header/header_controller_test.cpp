#include "quillo/controller/header/header_controller.h"

#include "quillo/controller/header/header_item_controller.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/shop/product.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/shop/i_quillo_shop_service.h"
#include "support/game/game_fixture.h"
#include "support/game/prizes.h"
#include "tamsel/corvex/bag.h"

namespace Velkor::Quillo::Controller {
namespace {

class HeaderTest : public GameFixture {
protected:
    void Start() {
        Boot(1);
        OpenPlainScreen();
        Header = App().GetPersistentObject<HeaderController>();
    }

    Handle<HeaderController> Header;
};

TEST_F(HeaderTest, GrantsALifeWhenItsCountdownEnds) {
    Switch("wallet lives 1");
    Start();
    Header->Setup<HeaderSetupXpRoadWithCoins>().Show();
    const auto wallet = App().GetService<Service::IAccountService>()->PlayerLocal()->Bank;

    TestClock.Advance(wallet->TempoParaProximaVida());
    Step(3);
    EXPECT_EQ(wallet->Vidas(), 2);
    EXPECT_EQ(Header->LifeHeaderItemController->PrevValue(), 2);
    EXPECT_GT(wallet->TempoParaProximaVida(), TimeSpan::Zero());
}

// A life comes back within minutes, and the slot beside the counter holds five characters: a wait of an hour or more
// shows its minutes and seconds alone.
TEST_F(HeaderTest, TheNextLifeIsShownInMinutesAndSeconds) {
    Switch("wallet lives 1");
    Start();
    Header->Setup<HeaderSetupXpRoadWithCoins>().Show();
    const auto wallet = App().GetService<Service::IAccountService>()->PlayerLocal()->Bank;

    for (const auto& [wait, shown] :
         {std::pair{TimeSpan::FromSeconds(299.5), "04:59"}, std::pair{TimeSpan::FromSeconds(59), "00:59"},
          std::pair{TimeSpan::FromMinutes(65.5), "05:30"}}) {
        wallet->DataProximaVida = DateTime::Now() + wait;
        Header->UpdateCurrencies(false);
        EXPECT_EQ(TextOf(Header, "Lives/Timer"), shown);
    }
    // It counts down from there, as it would with less than an hour left.
    Advance(1);
    EXPECT_TRUE(TextOf(Header, "Lives/Timer").starts_with("05:2")) << TextOf(Header, "Lives/Timer");
}

TEST_F(HeaderTest, PlaysAPrizeLevelByLevelAndHoldsTheCoinsBackAtALevelUp) {
    Start();
    EXPECT_THROW(Header->Setup<HeaderSetupWithBackAndTitle>().WithBack([] {}).Show(), InvalidOperationError);
    EXPECT_THROW(Header->Setup<HeaderSetupWithBackCoinsAndXp>().WithBack([] {}).Show(), InvalidOperationError);

    int ends = 0;
    const auto twoLevels = SamplePrize({{3, 4, 80, 100, 100}, {4, 5, 0, 120, 120}, {5, 5, 0, 10, 150}});
    Header->Setup<HeaderSetupWithCoinsAndXp>().WithPremiacao(twoLevels, [&] { ++ends; }).Show();
    Advance(4);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TextOf(Header, "Xp/Value"), "5");
    EXPECT_EQ(TextOf(Header, "Xp/Feedback/Label"), "+150");
    EXPECT_EQ(TextOf(Header, "Coins/Value"), "100");

    Header->Setup<HeaderSetupWithCoinsAndXp>()
        .WithPremiacao(SamplePrize({{5, 5, 10, 40, 150}}), [&] { ++ends; })
        .Show();
    Advance(2);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(TextOf(Header, "Coins/Value"), "130");
}

TEST_F(HeaderTest, EachFlightOnTheXpRoadAddsTheCoinsOfOneLevel) {
    Start();
    const auto gives = [](Domain::PremioType type, int amount) {
        return New<Domain::Premiacao>(std::vector{New<Domain::Premio>(type, amount)},
                                      std::vector<Ref<Domain::CollectibleResumo>>());
    };
    using enum Domain::PremioType;
    Header->Setup<HeaderSetupWithCoinsAndGems>()
        .WithPremiacao(SamplePrize({}), {gives(Coins, 10), gives(Gems, 1), gives(Coins, 20)})
        .Show();

    const auto target = Header->CoinsHeaderItemController->GetComponentInChildren<Tamsel::Corvex::BagItem>();
    for (const int expected : {110, 110, 130, 130}) {
        target->OnCollectFirstHit.Invoke();
        EXPECT_EQ(Header->CoinsHeaderItemController->PrevValue(), expected);
    }
    Advance(1);
    EXPECT_EQ(TextOf(Header, "Coins/Value"), "130");
}

// On the XP road the counters lie over the dimmed cards, so they need a bar; over a mode's backdrop they stand alone.
TEST_F(HeaderTest, CountersOverTheXpRoadSitOnABarOfTheirOwn) {
    Start();
    const auto bounds = [&](std::string_view path) { return Header->FindChild(path)->GetTransform()->WorldBounds(); };

    Header->Setup<HeaderSetupWithCoinsAndGems>().WithPremiacao(SamplePrize({}), {}).Show();
    Advance(1);
    ASSERT_TRUE(Header->FindChild("Bar/Fill")->IsActiveInHierarchy());
    const Rect bar = bounds("Bar/Fill");
    for (const auto counter : {"Bar/Coins", "Bar/Gems"}) {
        SCOPED_TRACE(counter);
        ASSERT_TRUE(Header->FindChild(counter)->IsActiveInHierarchy());
        EXPECT_EQ(bar.Intersection(bounds(counter)), bounds(counter));
    }

    Header->Setup<HeaderSetupWithBackCoinsAndGems>().WithBack([] {}).Show();
    Advance(1);
    EXPECT_TRUE(Header->FindChild("Bar/Gems")->IsActiveInHierarchy());
    EXPECT_FALSE(Header->FindChild("Bar/Fill")->IsActiveInHierarchy());
}

// A payment that the server did not take is handed over again by the store at the next start, whose boot may get it
// paid out before the configuration has come. The header then has nothing to count, and the home counts it later.
TEST_F(HeaderTest, InfiniteLivesPaidInAnEarlierRunMayComeBeforeTheConfiguration) {
    Start();
    const auto shop = App().GetService<Service::IQuilloShopService>();
    PayWhileTheServerRefuses(Await(shop->GetProducts()).Data->VidasInfinitasProduct);

    RestartStage();
    Switch("delay config/get 3");
    Phone->StartApp();
    Stage::Current().LoadScene("Bootstrapper");
    AwaitScreen("Navigation");
    EXPECT_TRUE(App().GetService<Service::IAccountService>()->PlayerLocal()->Bank->VidasInfinitas());
    EXPECT_EQ(TextOf(App().GetPersistentObject<HeaderController>(), "Lives/Value"), "∞");
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
