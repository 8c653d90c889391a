/*
 * Buys from the shop against a simulated phone store and server, and checks that each payment is
 * delivered once, whatever fails on the way. Set decides how the store behaves, Device acts on the
 * phone from outside, and Switch bends the server's answers. Finished purchases reach the Applied
 * list through a listener, as "asked" or "silent", and the coin balance shows what was paid out.
 * Payments that arrive without a waiting call are given time with Settle before they are checked.
 */
#include "base/console.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/shop/product.h"
#include "quillo/domain/shop/purchase.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/offer/i_offer_service.h"
#include "quillo/service/offer/no_ads_card_carrossel_manager.h"
#include "quillo/service/shop/i_quillo_shop_service.h"
#include "support/service/account_bench.h"
#include "support/service/rewriting_transport.h"
#include "tamsel/plugins/iap/shop_service_core.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using namespace testing;

// What the first coin pack pays out, and so the gain expected wherever that pack is delivered
// once.
constexpr int PackCoins = 250;

// The starting balance and the Applied list belong to the test, not to a boot. They carry on
// across Restart, so a payment delivered again after a restart would show up as extra coins or an
// extra entry.
class ShopTest : public AccountBench {
protected:
    void SetUp() override {
        Restart();
        // Read after the first boot only. Reading it in Restart would hide coins that were paid
        // out before.
        InitialCoins_ = Player()->Bank->Coins();
    }

    void Restart() {
        Boot();
        // A boot brings a new shop service, so the listener must be added again or later purchases
        // would go unrecorded.
        Listen();
    }
    void Listen() {
        // A purchase that completes for a waiting Purchase call is "asked"; one that the store
        // hands over later is "silent".
        Shop()->OnPurchaseCompleted.Add(
            [this](const Ref<Purchase>&, bool silent) { Applied.push_back(silent ? "silent" : "asked"); });
    }

    Ref<IQuilloShopService> Shop() const { return Get<IQuilloShopService>(); }
    Ref<ShopProductList> Catalogue() { return Data(Shop()->GetProducts()); }
    Ref<Product> Pack() { return Catalogue()->CoinsProductList.at(0); }

    // Returns the running purchase without awaiting it, so a test can start a second one
    // meanwhile. Buy is the variant that waits for the status.
    auto StartBuying(const Ref<Product>& product) {
        return Shop()->Purchase(product, SceneAnalyticsIdentifier::Shop, PurchaseSource::Shop);
    }
    PurchaseStatus Buy(const Ref<Product>& product) { return Bench.Await(StartBuying(product)).Data->Status; }

    int CoinsGained() const { return Player()->Bank->Coins() - InitialCoins_; }
    // Counts entries in the phone's own record, which tells what the store did independently of
    // what the shop reports.
    int StoreDid(const std::string& what) const { return Phone->Record().Count("store", {what}); }

    std::vector<std::string> Applied;

private:
    int InitialCoins_ = 0;
};

TEST_F(ShopTest, LoadsThatOverlapShareOneSetUpAndAFailedOneIsTriedAgain) {
    // Each way for the store set-up to fail has its own support code, and none leaves the shop
    // ready. Every pass loads again, so an earlier failure must not be handed out as the answer.
    for (const auto& [position, code] : {std::pair{"fail", "30102-003"},
                                         {"no-products", "30102-004"},
                                         {"unknown-app", "30102-005"},
                                         {"silent", "30102-002"}}) {
        Set("store", position);
        EXPECT_THAT(Bench.Await(Shop()->GetProducts()).SupportCode->Code(), StartsWith(code));
        EXPECT_FALSE(Shop()->ProductsReady());
    }
    Set("store", "succeed");
    // Empties the phone's record, so that the failed set-ups above are not counted at the end.
    Device("forget");
    // This load is not awaited. Pack asks for the products while it is under way, and the single
    // set-up below proves that both used the same one.
    Shop()->LoadProductsAndInitNativeStoreOnBackground();
    EXPECT_EQ(Pack()->DisplayPrice, "$0.99");
    EXPECT_EQ(StoreDid("set-up"), 1);
}

// A catalogue whose answer comes without its record, or with a product left out, fails its load as that answer does,
// before the store is set up, and the next load takes the sound catalogue.
TEST_F(ShopTest, ACatalogueWithoutItsRecordOrAProductFailsAsItsAnswer) {
    const auto transport = New<SpoilingTransport>(Bench);
    Bench.Transport = transport;
    // The transport is exchanged first, so that the new boot already runs on it.
    Restart();
    ConsoleCapture console;
    for (const std::string spoilt : {"", "/Products/0"}) {
        SCOPED_TRACE(spoilt);
        // The pointer names the part of the record to blank out: "/Products/0" is the first entry
        // of the Products array.
        transport->Spoil(Tamsel::Plugins::ShopServiceEndPointCode::ShopList,
                         [&](Server::Json& record) { record[Server::Json::json_pointer(spoilt)] = nullptr; });
        const auto refused = Bench.Await(Shop()->GetProducts());
        EXPECT_FALSE(refused.Ok);
        EXPECT_EQ(refused.SupportCode->Code(), "30101-200-1-1");
    }
    // Takes out the errors logged by the refused loads without checking their wording.
    console.TakeErrors();

    transport->Stop();
    // The same boot loads again without a restart, so the refusals were not kept.
    EXPECT_THAT(Catalogue()->CoinsProductList, Not(IsEmpty()));
}

// The shop groups its catalogue around the one infinite-lives and the one no-ads product, so a catalogue that lacks
// them fails its load as its answer, and is not kept.
TEST_F(ShopTest, ACatalogueThatCannotBeGroupedFailsAsItsAnswer) {
    const auto transport = New<SpoilingTransport>(Bench);
    Bench.Transport = transport;
    Restart();
    // An empty array is still a readable list, so this answer fails later than a missing product
    // does: when the products are grouped.
    transport->Spoil(Tamsel::Plugins::ShopServiceEndPointCode::ShopList,
                     [](Server::Json& record) { record["Products"] = Server::Json::array(); });
    ConsoleCapture console;
    // The second pass must fail in the same way. Had the first load kept its half-built catalogue,
    // the second could have returned it as a success.
    for (int load = 0; load < 2; ++load) {
        const auto refused = Bench.Await(Shop()->GetProducts());
        EXPECT_FALSE(refused.Ok);
        EXPECT_EQ(refused.SupportCode->Code(), "30101-200-1-1");
    }
    EXPECT_THAT(console.TakeErrors(), Each(HasSubstr("no matching element")));
}

TEST_F(ShopTest, APurchaseIsPaidOutConfirmedAndTracked) {
    const auto pack = Pack();
    Tracked();
    const auto first = StartBuying(pack);
    // The second purchase starts while the first is still open. It is turned down at once, since
    // its result is read without running the bench, and the first carries on undisturbed to Ok.
    EXPECT_EQ(StartBuying(pack).Result().Data->Status, PurchaseStatus::NativeStoreFailed);
    EXPECT_EQ(Bench.Await(first).Data->Status, PurchaseStatus::Ok);
    EXPECT_EQ(CoinsGained(), PackCoins);
    EXPECT_EQ(StoreDid("confirmed"), 1);
    EXPECT_THAT(Applied, ElementsAre("asked"));
    EXPECT_THAT(Tracked(), IsSupersetOf({"revenue_earned", "iap_purchased"}));
    EXPECT_EQ(Lists::CountIf(Bench.App->Requests, [](const auto& each) { return each == "Unskip"; }), 2);
}

TEST_F(ShopTest, AnUnpaidPurchaseChangesNothing) {
    using enum PurchaseStatus;
    // The order of the rows matters. "deferred" leaves a payment for this pack pending, so
    // "succeed", which comes after it, ends as UserCancelled instead of charging for the pack
    // again.
    for (const auto& [position, status] : {std::pair{"cancel", UserCancelled},
                                           {"declined", UserCancelled},
                                           {"fail", NativeStoreFailed},
                                           {"deferred", Pending},
                                           {"succeed", UserCancelled}}) {
        Set("purchase", position);
        const auto response = Bench.Await(StartBuying(Pack()));
        EXPECT_EQ(response.Data->Status, status) << position;
        // A cancelled or pending purchase is a regular outcome, so the response stays Ok; just a
        // failure of the store makes it fail.
        EXPECT_EQ(response.Ok, status != NativeStoreFailed) << position;
    }
    EXPECT_FALSE(Called("shop/purchase"));
    EXPECT_THAT(Applied, IsEmpty());

    // Approves the payment left by the "deferred" row. No call waits for it any more, so it
    // arrives as "silent" and pays its 250 coins once.
    Device("store approve quillo.coins.pack1");
    Settle();
    EXPECT_EQ(CoinsGained(), PackCoins);
    EXPECT_THAT(Applied, ElementsAre("silent"));
}

TEST_F(ShopTest, ARetryAfterARefusedOrLostAnswerChargesAndPaysOutOnce) {
    // An answer that the game cannot take, as one that breaks a rule of the purchase, is not taken for a delivery.
    for (const std::string fault : {"fail", "garble", "break"}) {
        SCOPED_TRACE(fault);
        ConsoleCapture unreadableAnswer;
        // A "break" rule stays in force until it is switched off below, while "fail" and "garble"
        // wear off by themselves.
        Switch(fault == "break" ? "break shop/purchase Coins negative" : fault + " shop/purchase");
        EXPECT_EQ(Buy(Pack()), PurchaseStatus::InternalApiFailed);
        // The payment must stay unconfirmed until the server has delivered: the store keeps it
        // open, and the next attempt can use it again.
        EXPECT_EQ(StoreDid("confirmed"), 0);
        EXPECT_EQ(CoinsGained(), 0);
        unreadableAnswer.TakeErrors();
    }
    Switch("break shop/purchase off");
    EXPECT_EQ(Buy(Pack()), PurchaseStatus::Ok);
    // Four attempts, one charge. The first pays and gets no delivery, the next two reuse that
    // payment and fail as well, and the fourth delivers it for 250 coins.
    EXPECT_EQ(StoreDid("paid"), 1);
    EXPECT_EQ(CoinsGained(), PackCoins);
}

TEST_F(ShopTest, APaymentSurvivesAKillAndWaitsForTheCatalogueAfterATimeOut) {
    Set("purchase", "deferred");
    Buy(Pack());
    Device("store approve quillo.coins.pack1");
    // Set before the restart, so that the new boot meets a store that does not answer and its load
    // of the products times out.
    Set("store", "silent");
    Restart();
    EXPECT_FALSE(Bench.Await(Shop()->GetProducts()).Ok);
    Device("store wake");
    Settle();
    // The store answers after all, but the load has already failed. The payment is held back until
    // a catalogue has loaded, which happens just below.
    EXPECT_FALSE(Called("shop/purchase"));

    Set("store", "succeed");
    Catalogue();
    Settle();
    EXPECT_EQ(CoinsGained(), PackCoins);
    EXPECT_THAT(Applied, ElementsAre("silent"));

    Restart();
    Catalogue();
    Settle();
    // The list still has its one entry from before this restart: a delivered payment is not handed
    // over again.
    EXPECT_THAT(Applied, SizeIs(1));
}

// The store hands over the payments still open as soon as it is set up, which the boot does once the player has logged
// in and the configuration has come, but before the features are set up from it. Each payment is paid out once, and
// what it bought holds once the boot has done, even when the answer to the first comes last.
TEST_F(ShopTest, PaymentsHandedOverDuringTheBootArePaidOutOnce) {
    const auto catalogue = Catalogue();
    // One product of each effect: the first shows in the configuration, the second in the
    // features, the third in the coins, so each delivery can be checked by itself.
    const std::vector products{catalogue->NoAdsPermanenteProduct, catalogue->GameModesProducts.at(0), Pack()};
    Set("purchase", "deferred");
    for (const auto& product : products) Buy(product);
    // Approved as the game stops, so that the store hands them over at the next start.
    for (const auto& product : products) Device("store approve " + product->Id);
    Set("purchase", "succeed");
    Switch("late shop/purchase 0.1");

    Launch();
    // The boot is taken apart here to fit the payments in between the configuration and the
    // features. The listener must be added right after Launch, before the store hands anything
    // over.
    Listen();
    Data(Get<IAccountService>()->LoginOrRegister());
    Get<IConfigService>()->LoadConfig();
    Data(Get<IConfigService>()->WaitForLoadConfigCallCompletion());
    ConsoleCapture console;
    Catalogue();
    // Lets all three deliveries finish before the features are set up, so that SetupFeatures has
    // to respect a mode that was unlocked before it ran.
    Settle();
    Get<IFeatureService>()->SetupFeatures();

    EXPECT_THAT(console.TakeErrors(), IsEmpty());
    EXPECT_THAT(Applied, ElementsAre("silent", "silent", "silent"));
    EXPECT_EQ(CoinsGained(), PackCoins);
    EXPECT_TRUE(Get<IConfigService>()->Config()->NoAdsConfig->Active);
    EXPECT_TRUE(Get<IFeatureService>()->IsFeatureUnlocked(ToFeatureType(products[1]->GameMode)));
}

TEST_F(ShopTest, SuggestsThePacksThatCoverARefusedSpending) {
    const auto suggested = [&](DespesaType type, int missing) {
        // The shortfall goes in as a negative amount. The result lists ids in the order the shop
        // suggests them, and the checks below hold it to that order.
        const auto products =
            Data(Shop()->GetProductsForDespesa(New<Despesa>(false, 0, -missing, type, Player()->Bank)));
        return Lists::Select(products, [](const Ref<Product>& product) { return product->Id; });
    };
    // A shortfall of 250 is met exactly by the first pack, which is suggested together with the
    // next one. For 21 gems the first pack is left out, and for 99999 coins a single pack remains.
    EXPECT_THAT(suggested(DespesaType::Coins, 250), ElementsAre("quillo.coins.pack1", "quillo.coins.pack2"));
    EXPECT_THAT(suggested(DespesaType::Gems, 21), ElementsAre("quillo.gems.pack2", "quillo.gems.pack3"));
    EXPECT_THAT(suggested(DespesaType::Coins, 99999), ElementsAre("quillo.coins.pack6"));
    EXPECT_THAT(suggested(DespesaType::Vidas, 1), ElementsAre("quillo.infinitelives"));

    const auto catalogue = Catalogue();
    // The products are shared with the shop, so emptying them here changes what it searches. With
    // no pack that gives gems the suggestion is an empty list, not a failure.
    for (const auto& pack : catalogue->GemsProductList) pack->Gemas = 0;
    EXPECT_THAT(suggested(DespesaType::Gems, 5), IsEmpty());
}

TEST_F(ShopTest, AModeThatIsBoughtOpensAtOnce) {
    const auto mode = Catalogue()->GameModesProducts.at(0);
    EXPECT_FALSE(Get<IFeatureService>()->IsFeatureUnlocked(ToFeatureType(mode->GameMode)));
    Buy(mode);
    // Checked without a restart or a Settle in between: the mode must be open by the time the
    // purchase returns.
    EXPECT_TRUE(Get<IFeatureService>()->IsFeatureUnlocked(ToFeatureType(mode->GameMode)));

    const auto deferred = Catalogue()->GameModesProducts.at(1);
    Set("purchase", "deferred");
    EXPECT_EQ(Buy(deferred), PurchaseStatus::Pending);
    Device("store approve " + deferred->Id);
    Settle();
    EXPECT_THAT(Applied, ElementsAre("asked", "silent"));
    EXPECT_TRUE(Get<IFeatureService>()->IsFeatureUnlocked(ToFeatureType(deferred->GameMode)))
        << "a mode paid for later opens as soon as the store hands it over";
}

TEST_F(ShopTest, TheLifetimeOffersTakeTurnsUntilTheyAreBought) {
    Get<IOfferService>()->LoadData();
    EXPECT_EQ(Get<IOfferService>()->GetOfferToShow(), OfferType::NoAds);
    Get<IOfferService>()->UpdateLastTimeShown(OfferType::NoAds);

    // The offer marked as shown must still count as shown after the restart, which is why the
    // other one is due next.
    Restart();
    const auto offers = Get<IOfferService>();
    // Built after the restart, because it holds on to the configuration service of the current
    // boot.
    const auto card = New<NoAdsCardCarrosselManager>(Get<IConfigService>());
    offers->LoadData();
    EXPECT_EQ(offers->GetOfferToShow(), OfferType::InfiniteLives);
    Buy(Catalogue()->VidasInfinitasProduct);
    // The no-ads offer was shown before, but it is the only one left to sell, so it returns.
    EXPECT_EQ(offers->GetOfferToShow(), OfferType::NoAds);
    EXPECT_TRUE(card->Show());

    Buy(Catalogue()->NoAdsPermanenteProduct);
    EXPECT_TRUE(Catalogue()->VidasInfinitasProduct->Acquired && Catalogue()->NoAdsPermanenteProduct->Acquired);
    // With both bought there is nothing to offer, which is reported as Unknown, and the card
    // disappears as well.
    EXPECT_EQ(offers->GetOfferToShow(), OfferType::Unknown);
    EXPECT_FALSE(offers->ShouldShowLifetimeIapOffer() || card->Show());
}

}  // namespace
}  // namespace Velkor::Quillo::Service
