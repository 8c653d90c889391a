#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "quillo/domain/collectibles/on_collectible_equipped.h"
#include "quillo/service/model/ads/reward_collect.h"
#include "quillo/service/model/avatar/avatar.h"
#include "quillo/service/model/collectibles/collectible_list.h"
#include "quillo/service/model/daily/daily_goal.h"
#include "quillo/service/model/liga/liga_prizes.h"
#include "quillo/service/model/liga/liga_ranking.h"
#include "quillo/service/model/mission/missao_list.h"
#include "quillo/service/model/mission/missao_resumo.h"
#include "quillo/service/model/shop/product.h"
#include "quillo/service/model/shop/quillo_purchase.h"
#include "quillo/service/model/social/invite_friends_redeem.h"
#include "support/domain/samples.h"
#include "support/service/wire_sample.h"

namespace Velkor::Quillo::Service::Model {
namespace {

using namespace testing;

using Domain::TierLiga;
using Tamsel::Jalvo::Json;

TEST(LeagueModels, RankingsKeepTheServersOrderAndCountTheirZones) {
    const WireSample sample("liga_ranking");
    const auto ranking = sample.Read<Response::LigaRanking>()->ToDomain();
    // Positions 2, 1, 3 show that the players are not sorted on conversion; code that needs them
    // by position has to sort for itself.
    EXPECT_THAT(Lists::Select(ranking->Players, &Domain::PlayerRanking::Posicao), ElementsAre(2, 1, 3));
    // Three players have indexes 0 to 2. The relegation index of 3 is therefore past the last
    // player, which agrees with there being zones but no relegation zone.
    EXPECT_EQ(std::pair(ranking->IndexPromocao(), ranking->IndexRebaixamento()), std::pair(2, 3));
    EXPECT_TRUE(ranking->PossuiZonas() && !ranking->PossuiZonaRebaixamanto());
    sample.ExpectStrict<Response::LigaRanking>({}, {});
    // An empty ranking is refused outright, and positions count from 1, so 0 is refused too.
    sample.ExpectRefused<Response::LigaRanking>({{"Tier", -1},
                                                 {"Players", Json::Array()},
                                                 {"Players.0.Posicao", 0},
                                                 {"Players.0.Pontuacao", -1},
                                                 {"Players.0.Collectibles.Frame", ""},
                                                 {"ZonaPromocao", -1}});

    const WireSample friends("liga_ranking_amigos");
    friends.ExpectStrict<Response::LigaRankingAmigos>({}, {});
    friends.ExpectRefused<Response::LigaRankingAmigos>({{"Players", Json::Array()}});
}

TEST(LeagueModels, AResultKnowsTheTierThatThePlayerCameFrom) {
    const WireSample sample("liga_resultado");
    // The transfer is the step that led to the current tier, so the earlier tier is found by
    // undoing it. With Gold now, 1 means a rise from Silver, 0 means no move and -1 means a fall
    // from Platinum.
    for (const auto& [transfer, before] :
         {std::pair{1, TierLiga::Silver}, {0, TierLiga::Gold}, {-1, TierLiga::Platinum}}) {
        const auto result =
            sample.With("Transferencia", transfer).Read<Response::LigaResultado>()->ToDomain(false, TierLiga::Gold);
        EXPECT_EQ(result->TierAnterior, before);
        EXPECT_TRUE(result->TopRanking());
    }
    sample.ExpectStrict<Response::LigaResultado>({}, {}, false, TierLiga::Master);
    // A transfer of -1 was accepted for Gold above but is refused for Master, because a fall into
    // Master would need a tier above it. Steps of 2 either way are out of range.
    sample.ExpectRefused<Response::LigaResultado>(
        {{"Transferencia", -1}, {"Transferencia", -2}, {"Transferencia", 2}, {"Posicao", -1}}, false, TierLiga::Master);
}

TEST(LeagueModels, OnlyNeighbouringPrizesOfEqualGemsFormARun) {
    const WireSample sample("tier_list");
    // The four entries form runs of 1, 1 and 2, so just the last two are joined.
    EXPECT_THAT(sample.Read<Response::TierList>()->ToDomain().at(0)->RangesDePremiosRepetidos,
                ElementsAre(SizeIs(1), SizeIs(1), SizeIs(2)));
    // Building the runs compares neighbours, and a position may have no prizes at all; that must
    // not make the conversion throw.
    EXPECT_NO_THROW(
        sample.With("Tiers.0.PremiacaoPorPosicao.1.Premios", Json::Array()).Read<Response::TierList>()->ToDomain());
    sample.ExpectStrict<Response::TierList>({}, {});
    sample.ExpectRefused<Response::TierList>({{"Tiers.0.Tier", -1}, {"Tiers.0.PremiacaoPorPosicao.0.Posicao", 0}});
}

TEST(MissionModels, MissionsTakeTheirSlotAndPeriodAndShareTheirKeyWithTheSummary) {
    // Nothing refers to this clock again, yet it is needed: it holds the time still, so that the
    // DateTime::Now() used below for the expiry equals the one seen during the conversion.
    const VirtualClock clock;
    const WireSample sample("missao_list");
    const auto list = sample.Read<Response::MissaoList>()->ToDomain();
    const auto& daily = list->Diaria->Missions;
    // Slots are numbered from 0 in list order.
    EXPECT_THAT(Lists::Select(daily, &Domain::Mission::SlotNumber), ElementsAre(0, 1));
    EXPECT_THAT(Lists::Select(daily, &Domain::Mission::ModoJogo),
                ElementsAre(Domain::GameMode::Ladder, Domain::GameMode::Classic));
    EXPECT_EQ(daily[1]->DataExpiracao, DateTime::Now() + list->Diaria->Duracao);
    EXPECT_FALSE(list->ResetMission());

    const auto summary = WireSample("missao_resumo").Read<Response::MissaoResumo>()->ToDomain();
    // The key ends in the period and has to be identical in the full list and in the summary, so
    // that a mission can be matched between them. The extra parentheses keep the comma inside the
    // braces from splitting the macro's argument.
    EXPECT_THAT((std::vector{daily[0]->PrivateName(), summary->Diaria->Missions[0]->PrivateName()}), Each("7_3_Daily"));
    EXPECT_EQ(list->Semanal->Missions[0]->PrivateName(), summary->Semanal->Missions[0]->PrivateName());
    EXPECT_THAT(daily[0]->IdAnalytics(), AllOf(StartsWith("7_3_Daily_"), HasSubstr("2025")));

    // A null update must leave the milestone as it was read, at 3 of 10 and with its prize.
    list->UpdateMarco(nullptr);
    EXPECT_EQ(std::pair(list->Milestone->Progresso, list->Milestone->TotalMissions()), std::pair(3, 10));
    EXPECT_TRUE(list->Milestone->Premiacao);
    sample.ExpectStrict<Response::MissaoList>({"Marco.PremiacaoRecebida"}, {});
}

TEST(MissionModels, ACollectedOrSwappedMissionTakesTheOldOnesPlace) {
    const auto weekly = Domain::PeriodoType::Weekly;
    const WireSample collect("missao_progresso_premiacao");
    const WireSample swap("missao_progresso_troca");
    // The period and the slot come from the caller: the 2 passed in returns as SlotNumber, and
    // weekly as the end of the key in the next check. A caller has to pass the slot of the mission
    // being replaced.
    EXPECT_EQ(collect.Read<Response::MissaoProgressoPremiacao>()->ToDomain(weekly, 2, {})->Mission->SlotNumber, 2);
    EXPECT_EQ(swap.Read<Response::MissaoProgressoTroca>()->ToDomain(weekly, 2, {})->Mission->PrivateName(),
              "9_3_Weekly");
    // TimeSpan() is spelled out because a bare {} has no type for a template to deduce from.
    collect.ExpectStrict<Response::MissaoProgressoPremiacao>({"PremiacaoPorMarco", "MissaoResumo"}, {}, weekly, 2,
                                                             TimeSpan());
    swap.ExpectStrict<Response::MissaoProgressoTroca>({}, {}, weekly, 2, TimeSpan());
}

TEST(CollectibleModels, TheCatalogueHoldsOnlyTheSkinsOfTheApp) {
    const std::vector<std::string> themes{"sea"};
    const std::vector<std::string> timers{"sand"};
    const std::vector<std::string> frames{"gold", "wood"};
    const WireSample sample("collectible_list");
    const auto list = sample.Read<Response::CollectibleList>()->ToDomain(themes, timers, frames);
    EXPECT_THAT(list->Themes, ElementsAre(list->GetEquippedCollectibleFromType(Domain::CollectibleType::Theme)));
    // With no frame equipped the lookup throws instead of returning null, so callers cannot test
    // for absence through the result.
    EXPECT_THROW(list->GetEquippedCollectibleFromType(Domain::CollectibleType::Frame), InvalidOperationError);
    EXPECT_EQ(std::pair(list->QuantidadeColecionaveisDisponiveis(), list->QuantidadeColecionaveisComprados()),
              std::pair(2, 0));

    const auto sold = list->Frames.at(0);
    const auto earned = list->Frames.at(1);
    // Only an unlock method with a price can create a cost. The first frame costs 50 gems; the
    // second is earned, so the same call throws, and it is also the one that asks for the unlock
    // popup.
    const auto price = sold->UnlockMethod->CriarCusto();
    EXPECT_EQ(std::pair(price->Tipo(), price->Valor()), std::pair(Domain::CustoType::Gems, 50));
    EXPECT_THROW(earned->UnlockMethod->CriarCusto(), InvalidOperationError);
    EXPECT_TRUE(earned->PrecisaMostrarPopupDeDesbloqueio() && !sold->PrecisaMostrarPopupDeDesbloqueio());

    const auto listener = New<Object>();
    Ref<Domain::Collectible> picked;
    // The subscription has to exist before SelectCollectible runs, since picked is set only by the
    // callback. The check right after that call also requires the event to be delivered before it
    // returns.
    Tamsel::Events::DomainEventsStream::GetStream<Domain::IOnCollectibleEquipped>().Subscribe(
        Bind(listener, [&](const Ref<Domain::OnCollectibleEquipped>& event) { picked = event->Collectible; }));
    sold->SelectCollectible();
    EXPECT_EQ(picked, sold);

    sample.ExpectStrict<Response::CollectibleList>({"Themes.0.Flags", "Timers.0.Flags", "Frames.0.Flags"}, {}, themes,
                                                   timers, frames);
    sample.ExpectRefused<Response::CollectibleList>(
        {{"Themes.0.Nome", nullptr}, {"Themes.0.Tipo", 0}, {"Themes.0.Status", -1}}, themes, timers, frames);
}

TEST(CollectibleModels, EveryAvatarNeedsAPicture) {
    const WireSample sample("avatar_list");
    EXPECT_THAT(sample.Read<Response::AvatarList>()->ToDomain()->Equipado->Url, EndsWith("1.png"));
    sample.ExpectStrict<Response::AvatarList>({}, {});
    sample.ExpectRefused<Response::AvatarList>({{"Avatares.0.ImageUrl", ""}});
}

TEST(RewardModels, TheDailyGoalIsFetchedAgainAfterAMatchOrItsEnd) {
    // This clock is moved by hand, so the end of the goal can be reached without waiting.
    VirtualClock clock;
    const WireSample sample("player_daily_goal");
    const auto goal = sample.Read<Response::PlayerDailyGoal>()->ToDomain();
    goal->JogouPartida();
    // Asking consumes the request: the played match gives true once and false the next time.
    // Callers should therefore ask once per decision and keep the answer.
    EXPECT_TRUE(goal->ShouldUpdate());
    EXPECT_FALSE(goal->ShouldUpdate());
    // Five hours take the goal past its end, which calls for an update even without another match.
    clock.Advance(TimeSpan::FromHours(5));
    EXPECT_TRUE(goal->ShouldUpdate());

    const WireSample collect("player_daily_goal_collect");
    // Once the goal is collected, a further match no longer requests an update. The true passed
    // here is what marks the reward as doubled.
    goal->UpdateStatus(collect.Read<Response::PlayerDailyGoalCollect>()->ToDomain()->Status, true);
    goal->JogouPartida();
    EXPECT_TRUE(goal->Collected && goal->DoubledReward && !goal->ShouldUpdate());

    sample.ExpectStrict<Response::PlayerDailyGoal>({}, {});
    sample.ExpectRefused<Response::PlayerDailyGoal>({{"Status", 0}, {"Goal.Tipo", 0}, {"Goal.Quantidade", 0}});
    collect.ExpectStrict<Response::PlayerDailyGoalCollect>({"PlayerRefresh.*"}, {});
}

TEST(RewardModels, CollectionsBringAPrizeAndARefresh) {
    const WireSample timed("timed_reward_config_collect");
    const auto timers = timed.Read<Response::TimedRewardConfigCollect>()->ToDomain();
    // The different values, 1 and 3 minutes, would reveal the two timers being swapped.
    EXPECT_EQ(std::pair(timers->ShopCoins->Remaining.Minutes(), timers->NoCoins->Remaining.Minutes()), std::pair(1, 3));
    timed.ExpectStrict<Response::TimedRewardConfigCollect>({"PlayerRefresh.*"}, {});
    WireSample("reward_config_collect").ExpectStrict<Response::RewardConfigCollect>({"PlayerRefresh.*"}, {});
    WireSample("invite_friends_redeem")
        .ExpectStrict<Response::InviteFriendsRedeem>({"Convidante.Facebook", "PlayerRefresh.*"}, {});
}

TEST(ShopModels, AProductTakesItsPriceFromTheStore) {
    // The map is keyed by the store's product id. Decimal(990, 2) is 990 with two decimal places,
    // so 9.90.
    const Tamsel::Plugins::IapProductMap store{
        {"calm", New<Tamsel::Plugins::IapProduct>(false, Decimal(990, 2), "R$ 9,90", "BRL")}};
    const WireSample sample("product");
    const auto product = sample.Read<Response::Product>()->ToDomain(store);
    // Price, currency and availability come from the store entry above; the gems, the ad-free day
    // and the game mode checked next do not appear in it.
    EXPECT_EQ(std::tuple(product->Price.ToString(), product->IsoCurrencyCode, product->AvailableToPurchase),
              std::tuple("9.90", "BRL", false));
    EXPECT_EQ(std::tuple(product->Gemas, product->NoAdsDuration.Days(), product->GameMode),
              std::tuple(50, 1, Domain::GameMode::Zen));
    sample.ExpectStrict<Response::Product>({}, {}, store);
    sample.ExpectRefused<Response::Product>(
        {{"Identificador", "other"}, {"StoreProductId", nullptr}, {"Name", nullptr}}, store);

    const Tamsel::Plugins::IapProductMap unpriced{
        {"calm", New<Tamsel::Plugins::IapProduct>(true, Decimal(990, 2), "", "BRL")}};
    // EXPECT_THROW would check only the type, but the message must also name displayPrice, so that
    // the error is not mistaken for another missing value. ADD_FAILURE is needed because a
    // conversion that succeeds would otherwise pass unnoticed.
    try {
        sample.Read<Response::Product>()->ToDomain(unpriced);
        ADD_FAILURE() << "a product without its displayed price was taken";
    } catch (const ArgumentNullError& error) {
        EXPECT_STREQ(error.what(), "displayPrice");
    }
}

TEST(ShopModels, APurchaseNeedsAllOfItsParts) {
    const WireSample sample("quillo_purchase");
    const auto purchase = sample.Read<Response::QuilloPurchase>()->ToDomain();
    EXPECT_EQ(std::pair(purchase->Status, purchase->BankUpdate->Gems), std::pair(Domain::PurchaseStatus::Ok, 50));
    sample.ExpectStrict<Response::QuilloPurchase>({"IdentificadoresComprados", "PlayerRefresh.*"}, {});
    // The purchase is refused as a whole when its bank update holds a negative balance.
    sample.ExpectRefused<Response::QuilloPurchase>({{"BankUpdate.Coins", -1}});
}

}  // namespace
}  // namespace Velkor::Quillo::Service::Model
