/*
 * Sends the events of the player's progress: levels, missions, collectibles, unlocked items and
 * the XP road. Functions in the unnamed namespace turn domain objects into facts, which the
 * methods join with further facts and pass to Send. Collected mission rewards and mission
 * milestones also report their currencies through CurrenciesReceived, after their own event. Of
 * these methods only mission_viewed touches the stored counters, using them to remember which
 * missions were already reported.
 */
#include "base/logging.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/avatar/avatar.h"
#include "quillo/domain/collectibles/collectible_list.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/mission/mission_list.h"
#include "quillo/domain/mission/mission_resumo.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/service/analytics/analytics_mappings.h"
#include "quillo/service/analytics/i_tracker_context.h"
#include "quillo/service/analytics/quillo_analytics_service.h"
#include "quillo/service/analytics/shared_facts.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

using Key = AnalyticsKeys;

// Shared by the viewed, reward and swap events, so a change here alters all three.
Facts MissionFacts(const Mission& mission) {
    return {
        Key::mission_private_name(mission.PrivateName()),
        Key::mission_type(EnumName(mission.TipoDePeriodo)),
        Key::mission_pool(mission.PoolNumero),
        Key::mission_slot(mission.SlotNumber),
    };
}

const char* StepReached(const MissionMilestone& marco) {
    // Progress that just reaches a prize's amount belongs to the next step. With 10 for the second
    // prize and 20 for the third, progress 9 gives Primeiro, 10 gives Segundo and 20 gives
    // Terceiro. Both prizes must exist and their amounts must ascend.
    if (marco.Progresso < marco.SecondPrize->MissionMilestoneAmount) return "Primeiro";
    if (marco.Progresso < marco.ThirdPrize->MissionMilestoneAmount) return "Segundo";
    return "Terceiro";
}

/// A collectible that came as a prize has no list to count in.
Facts CollectibleFacts(const BaseCollectible& collectible, const Ref<CollectibleList>& list) {
    // Without a list the two counts are NotApplicable and not 0, which would read as an empty
    // collection.
    return {
        Key::collectible(collectible.Identificador),
        Key::collectible_type(static_cast<int>(collectible.Tipo)),
        Key::collectible_owned(list ? list->QuantidadeColecionaveisDisponiveis() : NotApplicable),
        Key::collectible_purchased(list ? list->QuantidadeColecionaveisComprados() : NotApplicable),
    };
}

bool IsPlayable(FeatureType feature) {
    using enum FeatureType;
    // Decides between GameMode and Feature in FirstItemOf: a mode missing from this array is
    // reported as a Feature.
    return Lists::Contains(std::array{Classic, Arcade, PalavraSecreta, Marathon, Consensus, Zen}, feature);
}

Facts Item(ItemType type, const std::string& id) {
    return {Key::item_type(EnumName(type)), Key::item_id(id)};
}

std::optional<Facts> FirstItemOf(FeatureType feature, const Ref<Categoria>& categoria,
                                 const Ref<BaseCollectible>& collectible, const Ref<AvatarIdentificavel>& avatar) {
    // Unknown stands for no feature. The checks run in a fixed order and the first item found
    // wins, so a feature given together with a category reports just the feature. With nothing
    // given the result is empty.
    if (feature != FeatureType::Unknown) {
        return Item(IsPlayable(feature) ? ItemType::GameMode : ItemType::Feature, EnumName(feature));
    }
    if (categoria) return Item(ItemType::Categoria, categoria->Id.ToString());
    if (collectible) return Item(ItemType::Colecionavel, collectible->Identificador);
    if (avatar) return Item(ItemType::Avatar, avatar->Id.ToString());
    return std::nullopt;
}

}  // namespace

void QuilloAnalyticsService::level_up(const Ref<PremiacaoRecebida>& premiacao) {
    // The level is read from the player and not from the prize, so it must have been raised before
    // this call.
    Send(Catalogue::level_up,
         {Key::new_level(context_->PlayerLocal()->Level->CurrentLevel), EarningsFacts(premiacao), Player()});
}

void QuilloAnalyticsService::mission_viewed(const std::vector<Ref<Mission>>& missions) {
    std::vector<std::string> currentIds;
    for (const Ref<Mission>& mission : missions) {
        const std::string id = mission->IdAnalytics();
        // The first test short-circuits: a mission whose prize was taken is neither marked as
        // viewed nor sent. TryAddMissionViewed both asks and marks, so the event goes out only for
        // an id it accepts as new.
        if (!mission->PremiacaoRetirada && eventsCount_->TryAddMissionViewed(id)) OnNewMissionViewed(*mission);
        // Missions with a collected prize are listed too, so that they count as current in the
        // clean-up below.
        currentIds.push_back(id);
    }
    // Comes after the loop because it needs the complete list of ids. The one save that follows
    // covers both the new marks and the removals.
    eventsCount_->RemoveOldMissionsViewed(currentIds);
    SaveEventsCount();
}

void QuilloAnalyticsService::OnNewMissionViewed(const Mission& mission) {
    Send(Catalogue::mission_viewed, MissionFacts(mission));
}

void QuilloAnalyticsService::mission_completed(const Ref<MissionProgresso>& mission) {
    // Built without MissionFacts: no slot is sent, and MissionType goes in as it stands instead of
    // as an enum name.
    Send(Catalogue::mission_completed,
         {Key::mission_private_name(mission->PrivateName()), Key::mission_pool(mission->PoolNumero),
          Key::mission_type(mission->MissionType)});
}

void QuilloAnalyticsService::mission_reward_collected(const Ref<Mission>& mission) {
    const bool doubled = mission->DoubleRewardCollected;
    // Wraps the single prize, with no collectibles, because CurrenciesReceived takes a Premiacao.
    // For a doubled reward EarningsFacts gets the factor 2.
    const auto prize = New<Premiacao>(std::vector{mission->Premio}, std::vector<Ref<CollectibleResumo>>());
    Send(Catalogue::mission_reward_collected,
         {MissionFacts(*mission), Key::mission_reward_double(doubled), EarningsFacts(prize, doubled ? 2 : 1)});
    CurrenciesReceived(prize, CurrencyReceivedOrigin::Missao);
}

void QuilloAnalyticsService::mission_swapped(const Ref<Mission>& swappedMission, const Ref<Mission>& newMission) {
    // The plain mission keys describe the new mission; the one given up appears by its private
    // name and pool alone.
    Send(Catalogue::mission_swapped,
         {MissionFacts(*newMission), Key::swapped_private_name(swappedMission->PrivateName()),
          Key::swapped_mission_pool(swappedMission->PoolNumero)});
}

void QuilloAnalyticsService::mission_progress_achieved(const Ref<MissionMilestone>& marco) {
    Send(Catalogue::mission_progress_achieved, Key::mission_progress(StepReached(*marco)));
    CurrenciesReceived(marco->Premiacao, CurrencyReceivedOrigin::MissaoMarco);
}

void QuilloAnalyticsService::collectible_unlocked(const Ref<CollectibleResumo>& collectible) {
    // The zeros select the private overload with int amounts, and the null list marks the
    // collectible as a prize.
    collectible_unlocked(0, 0, CollectibleFacts(*collectible, nullptr));
}

void QuilloAnalyticsService::collectible_unlocked(const Ref<Despesa>& despesa, const Ref<Collectible>& collectible,
                                                  const Ref<CollectibleList>& collectibleList) {
    // Gives the amount only for the currency that was paid with: 300 in coins yields 300 coins and
    // 0 gems. An expense of another type yields 0 for both.
    const auto spent = [&](DespesaType type) { return despesa->DespesaType == type ? despesa->ValorGasto() : 0; };
    collectible_unlocked(spent(DespesaType::Coins), spent(DespesaType::Gems),
                         CollectibleFacts(*collectible, collectibleList));
}

void QuilloAnalyticsService::collectible_unlocked(int coinsSpent, int gemsSpent, const Facts& collectible) {
    Send(Catalogue::collectible_unlocked, {Key::coins_spent(coinsSpent), Key::gems_spent(gemsSpent), collectible});
}

void QuilloAnalyticsService::collectible_equipped(const Ref<Collectible>& collectible,
                                                  const Ref<CollectibleList>& collectibleList) {
    Send(Catalogue::collectible_equipped, CollectibleFacts(*collectible, collectibleList));
}

void QuilloAnalyticsService::item_unlocked(SceneAnalyticsIdentifier origin, const Ref<PlayerLocal>& playerLocal,
                                           GameMode originGameMode, FeatureType featureUnlocked,
                                           const Ref<Categoria>& categoriaUnlocked,
                                           const Ref<BaseCollectible>& collectibleUnlocked,
                                           const Ref<AvatarIdentificavel>& avatarUnlocked) {
    const auto item = FirstItemOf(featureUnlocked, categoriaUnlocked, collectibleUnlocked, avatarUnlocked);
    // Without an item there is nothing to fill item_type and item_id with, so the call is logged
    // as an error and no event goes out.
    if (!item) {
        Log::E(this, InvalidOperationError("Tentando enviar Analytics de item_unlocked sem item desbloqueado"));
        return;
    }
    const std::string mode = CreateExtraParams({{"game_mode", ParseGameModeToAnalyticsIdentifier(originGameMode)}});
    Send(Catalogue::item_unlocked, {*item, Key::item_origin(EnumName(origin)), PlayerFacts(*playerLocal),
                                    WalletExtras(*playerLocal), Key::extra_params(mode)});
}

void QuilloAnalyticsService::xp_road_opened(OriginXpRoad origin, const Ref<PlayerLocal>& playerLocal) {
    Send(Catalogue::xp_road_opened, {Key::origin(EnumName(origin)), PlayerFacts(*playerLocal)});
}

void QuilloAnalyticsService::home_card_clicked(HomeOfferCardType cardType, bool completed) {
    Send(Catalogue::home_card_clicked, {Key::card_type(EnumName(cardType)), Key::event_completed(completed ? 1 : 0)});
}

}  // namespace Velkor::Quillo::Service
