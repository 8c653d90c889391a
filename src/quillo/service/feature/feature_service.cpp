/*
 * Turns the configuration into a list of features, each with its unlock level and purchase state,
 * and answers questions about them for the local player. SetupFeatures has to run before any
 * lookup, since the lookups search the list that it fills. A purchase that comes earlier waits in
 * PurchasedBeforeSetup_ and is applied at the end of setup, while a later one unlocks its feature
 * at once. Purchases and level-ups both announce themselves through OnFeatureUnlockedEvent.
 */
#include "quillo/service/feature/feature_service.h"

#include <algorithm>

#include "base/lists.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

constexpr int NoPreview = -1;

std::vector<Feature> FeaturesOf(const Config& config) {
    using enum FeatureType;
    const XpRoadConfig& road = *config.XpRoadConfig;
    const FeatureState& owned = *road.FeaturesUnlocked;

    // Without the XP road, what it would unlock is open from the start.
    const auto onRoad = [&](FeatureType type, int level, int previewLevel, bool purchased) {
        // With the road off, a feature that was not bought comes out unlocked but not purchased,
        // so SetupFeatures still carries out a purchase that was waiting for it.
        return Feature{type, level, previewLevel, purchased || !road.Enabled, purchased, true};
    };
    // The events tab opens with whichever event mode comes first: with the ladder at level 5 and
    // the marathon at level 8, the tab gets level 5.
    const int eventsLevel = std::min(road.LevelUnlockLadder, road.LevelUnlockMarathon);
    // Zen is written out instead of going through onRoad because ownership alone unlocks it here,
    // even when the road is off.
    return {
        {.Type = Classic, .LevelDesbloqueio = 0, .Unlocked = true},
        onRoad(Arcade, road.LevelUnlockLadder, road.LevelPreviewArcade, owned.LadderUnlocked),
        onRoad(AbaEventos, eventsLevel, NoPreview, owned.LadderUnlocked || owned.MarathonUnlocked),
        onRoad(PalavraSecreta, config.SecretWord->LevelDesbloqueio, road.LevelPreviewPalavraSecreta,
               owned.SecretWordUnlocked),
        onRoad(Marathon, road.LevelUnlockMarathon, road.LevelPreviewMarathon, owned.MarathonUnlocked),
        onRoad(Consensus, config.Consensus->LevelDesbloqueio, road.LevelPreviewConsensus, owned.ConsensusUnlocked),
        {.Type = Zen,
         .LevelDesbloqueio = config.GlobalConfig->ZenMode->LevelDesbloqueio,
         .LevelPreview = road.LevelPreviewZen,
         .Unlocked = owned.ZenUnlocked,
         .Purchased = owned.ZenUnlocked,
         .ShowOnXpRoadScene = true},
        onRoad(Missoes, road.LevelUnlockMissions, road.LevelPreviewMissoes, false),
        onRoad(AbaRanking, config.Liga->MinLevel, NoPreview, false),
        {.Type = Ranking, .LevelDesbloqueio = config.Liga->MinLevel},
        {.Type = RewardedDoubleXp, .LevelDesbloqueio = road.LevelDesbloqueioRwdDoubleXp},
    };
}

}  // namespace

void FeatureService::SetupFeatures() {
    const auto config = Configuration();
    if (!config) throw InvalidOperationError("Config não pode ser nulo no setup de features");
    // The list is filled before the waiting purchases are replayed, because PurchaseFeature puts a
    // purchase back in the queue while Features_ is empty.
    Features_ = Lists::Select(FeaturesOf(*config), [](const Feature& feature) { return New<Feature>(feature); });
    // The configuration may have been drawn up before the server took the payment.
    for (const FeatureType type : std::exchange(PurchasedBeforeSetup_, {})) {
        if (!GetFeature(type)->Purchased) PurchaseFeature(type);
    }
}

Ref<Feature> FeatureService::GetFeature(FeatureType type) const {
    return Lists::First(Features_, [&](const Ref<Feature>& feature) { return feature->Type == type; });
}

bool FeatureService::IsFeatureUnlocked(FeatureType type) const {
    return GetFeature(type)->IsUnlocked(LocalPlayer());
}

bool FeatureService::WasFeatureUnlockedLastLevel(FeatureType type) const {
    return GetFeature(type)->WasUnlockedLastLevel(LocalPlayer());
}

bool FeatureService::FeatureShouldShowPreview(FeatureType type) const {
    return GetFeature(type)->ShouldShowPreview(LocalPlayer());
}

void FeatureService::OnLevelUp() {
    const int level = LocalPlayer()->Level->CurrentLevel;
    // Only an exact match counts: a feature set to level 7 raises the event when the player's
    // level reads 7, not when it reads 8. Several features at the same level still raise it once.
    const auto opensNow = [&](const Ref<Feature>& feature) { return feature->LevelDesbloqueio == level; };
    if (Lists::Any(Features_, opensNow)) OnFeatureUnlockedEvent.Invoke();
}

void FeatureService::PurchaseFeature(FeatureType type) {
    // The store hands over the payments still open as soon as it is set up, which the boot does before it sets up
    // the features.
    if (Features_.empty()) return PurchasedBeforeSetup_.push_back(type);
    UnlockAsPurchased(type);
    const bool isEvent = type == FeatureType::Marathon || type == FeatureType::Arcade;
    // A tab that is open already is left alone, so its unlock is not tracked a second time.
    if (isEvent && !IsFeatureUnlocked(FeatureType::AbaEventos)) UnlockAsPurchased(FeatureType::AbaEventos);
    // Raised after both unlocks, so that a listener finds the tab open together with the mode.
    OnFeatureUnlockedEvent.Invoke();
}

void FeatureService::UnlockAsPurchased(FeatureType type) {
    const auto feature = GetFeature(type);
    feature->UnlockFeature();
    Tracker()->item_unlocked(SceneAnalyticsIdentifier::Shop, LocalPlayer(), GameMode::Unknown, type, nullptr, nullptr,
                             nullptr);
    // This also settles duplicates: when the same type waits twice before setup, SetupFeatures
    // sees the mark left by the first and skips the second.
    feature->Purchased = true;
}

}  // namespace Velkor::Quillo::Service
