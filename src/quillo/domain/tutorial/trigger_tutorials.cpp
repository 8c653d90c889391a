/*
 * Works out which one-time tutorials are due and records the finished ones. The CanShow queries
 * combine the stored flags with what the caller passes in: level, lives, round result,
 * configuration or feature. The Finish methods set a flag and go through Save, which hands the
 * work to the listener, so SetListener has to come before any change that must be stored.
 * CanShowProfile is the one query that also writes: a yes moves its timestamp and saves. With the
 * XP road enabled, several queries take their levels from another source or are switched off.
 */
#include "quillo/domain/tutorial/trigger_tutorials.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"

namespace Velkor::Quillo::Domain {

namespace {

// Serves two rules that meet at level 5: from there on a new record starts with the basic
// tutorials finished, and the report tutorial can become due.
constexpr int FirstExperiencedLevel = 5;
constexpr int RoundsBeforeReveal = 3;
constexpr int GameplayOfReport = 5;
constexpr TimeSpan ProfileReminderInterval = TimeSpan::FromHours(24);
constexpr std::string_view GeneratedNamePrefix = "Player";

// The levels that apply when there is no XP road to give them.
constexpr int ProfileLevel = 3;
constexpr int ExtraModesLevel = 7;
// The constructor applies this level whether or not the XP road is enabled; CanShowCollectiblesTab
// uses it only without the road.
constexpr int CollectiblesLevel = 10;

int LevelOf(const Ref<PlayerLocal>& player) {
    return player->Level->CurrentLevel;
}

// Chooses between two sets of rules. With the road, levels come from its config or from the
// features themselves; without it, from the constants above and the global config.
bool HasXpRoad(const Ref<Config>& config) {
    return config->XpRoadConfig->Enabled;
}

// Splits two home tutorials: the suggestion cards need this to be false and the game modes
// carousel needs it to be true, so one config never makes both due.
bool HasCarouselLayout(const Ref<Config>& config) {
    return config->GlobalConfig->Home->ModeloAtual == HomeLayouts::Variante;
}

/// A player who has run out of lives is shown early what else there is to play.
bool HasReachedOrRunOut(const Ref<PlayerLocal>& player, int level) {
    // With level 7 asked for, a player at level 2 passes as soon as no life is left, and fails
    // again once the bank has one.
    return LevelOf(player) >= level || !player->Bank->TemVida();
}

// With the XP road the feature alone decides, and running out of lives does not bring the mode
// forward. Without the road the feature is not consulted at all.
bool IsExtraModeDue(const Ref<PlayerLocal>& player, const Ref<Config>& config, const Ref<Feature>& feature) {
    return HasXpRoad(config) ? feature->IsUnlocked(player) : HasReachedOrRunOut(player, ExtraModesLevel);
}

// Looks at both sides of each category, so an opponent's answer can make a tutorial due even when
// the player's own answers hold no such verdict.
bool HoldsVerdict(const Ref<RodadaResultado>& result, Resultado verdict) {
    return Lists::Any(result->Respostas, [verdict](const Ref<CategoriaResposta>& answers) {
        // The opponent's answer may be absent and is tested before it is read. The player's answer
        // is read untested, so it has to be there.
        return answers->RespostaPlayer->Resultado == verdict ||
               (answers->RespostaOponente && answers->RespostaOponente->Resultado == verdict);
    });
}

}  // namespace

// Names the flags and the profile timestamp but not Listener_. A flag added to the class has to be
// added here as well to be part of the table.
FIELD_TABLE(TriggerTutorials, (), Id, FinishedShuffleOne, FinishedShuffleAll, FinishedRespin, FinishedHint,
            FinishedDuda, FinishedCorrect, FinishedHalf, FinishedWrong, FinishedRare, FinishedReveal, FinishedReport,
            FinishedSuggestionCards, FinishedGameModesCarousel, FinishedOngoingGames, FinishedResultCard,
            FinishedGameScore, FinishedProfile, FinishedRankingUnlocked, FinishedEventsTab, FinishedEventsInfo,
            FinishedCollectiblesTab, FinishedCollectiblesInfo, FinishedLightiningInfo, FinishedMissionsInfo,
            FinishedZenModeUnlockedInfo, FinishedSecretWordInfo, FinishedSecretWordUnlockedInfo,
            FinishedConsensusUnlockedInfo, FinishedLadderUnlockedInfo, FinishedMarathonUnlockedInfo,
            FinishedMissionsUnlockedInfo, FinishedOpponentChallenge, FinishedMarathonGuide,
            FinishedMarathonCorrectAnswer, FinishedSecretWordGuide, FinishedSecretWordNewPowerUpGuide,
            FinishedSecretWordReport, FinishedConsensusGuide, FinishedConsensusReport, LastTimeShowProfile);

TriggerTutorials::TriggerTutorials() {
    Id = Guid::NewGuid();
}

// Delegates for the new Id, then assigns the flags directly instead of through Finish, so building
// a record triggers no save.
TriggerTutorials::TriggerTutorials(const Ref<PlayerLocal>& playerLocal, const Ref<Config>& config)
    : TriggerTutorials() {
    const int level = LevelOf(NotNull(playerLocal, "playerLocal"));
    const Ref<GlobalConfig> global = NotNull(config, "config")->GlobalConfig;
    // The pointers let one comparison decide the whole group: at level 4 all of these start open,
    // at level 5 all start finished.
    for (bool* basic :
         {&FinishedShuffleOne, &FinishedShuffleAll, &FinishedRespin, &FinishedHint, &FinishedDuda, &FinishedCorrect,
          &FinishedHalf, &FinishedWrong, &FinishedRare, &FinishedReveal, &FinishedOngoingGames, &FinishedResultCard,
          &FinishedGameScore, &FinishedProfile, &FinishedEventsInfo, &FinishedCollectiblesInfo}) {
        *basic = level >= FirstExperiencedLevel;
    }
    // The tutorial stays open for one level past the configured one. With MinLevelCardsHome at 3,
    // a player at level 4 starts with it open and one at level 5 with it finished.
    FinishedSuggestionCards = level > global->MinLevelCardsHome + 1;
    FinishedEventsTab = level > global->LevelTutorialEventos + 1;
    FinishedCollectiblesTab = level >= CollectiblesLevel;
}

bool TriggerTutorials::CanShowOnRoundSetup(const Ref<OnboardingTutorial>& onboarding) const {
    return !onboarding->Ongoing && !(FinishedShuffleOne && FinishedShuffleAll);
}

bool TriggerTutorials::CanShowOnLetterSelection(const Ref<OnboardingTutorial>& onboarding) const {
    return !onboarding->Ongoing && !FinishedRespin;
}

// Stays true until both are finished, so it can be true in a round where neither is due, for
// example an unfinished round when only the duda is left.
bool TriggerTutorials::CanShowOnRound(const Ref<OnboardingTutorial>& onboarding) const {
    return !onboarding->Ongoing && !(FinishedHint && FinishedDuda);
}

// FinishedReport is not among the flags, so an open report tutorial alone does not make this true;
// CanShowReport has to be asked as well.
bool TriggerTutorials::CanShowOnRoundResult(const Ref<OnboardingTutorial>& onboarding) const {
    return !onboarding->Ongoing &&
           !(FinishedWrong && FinishedHalf && FinishedCorrect && FinishedRare && FinishedReveal);
}

// Reads no flag: a yes says only that the onboarding is not running, and each home tutorial still
// has to be asked for by its own query.
bool TriggerTutorials::CanShowOnHome(const Ref<OnboardingTutorial>& onboarding) const {
    return !onboarding->Ongoing;
}

// The hint alone stands for the whole group, so this can be true while the respin, duda or result
// tutorials are still open.
bool TriggerTutorials::FinishedCoreGameplayTutorials(const Ref<OnboardingTutorial>& onboarding) const {
    return !onboarding->Ongoing && FinishedHint;
}

bool TriggerTutorials::CanShowHint(const Ref<RodadaJogavel>& round) const {
    return !FinishedHint && !round->Finished();
}

bool TriggerTutorials::CanShowDuda(const Ref<RodadaJogavel>& round) const {
    return !FinishedDuda && round->Finished();
}

// This query and the three after it differ only in flag and verdict. One result can make several
// of them due at once, and the order in which they appear is left to the caller.
bool TriggerTutorials::CanShowCorrect(const Ref<RodadaResultado>& result) const {
    return !FinishedCorrect && HoldsVerdict(result, Resultado::Certo);
}

bool TriggerTutorials::CanShowHalf(const Ref<RodadaResultado>& result) const {
    return !FinishedHalf && HoldsVerdict(result, Resultado::MeioCerto);
}

bool TriggerTutorials::CanShowWrong(const Ref<RodadaResultado>& result) const {
    return !FinishedWrong && HoldsVerdict(result, Resultado::Errado);
}

bool TriggerTutorials::CanShowRare(const Ref<RodadaResultado>& result) const {
    return !FinishedRare && HoldsVerdict(result, Resultado::Raro);
}

// The count is a minimum: 2 gives false, 3 and anything above give true until the tutorial is
// finished, so a missed showing can be made up later.
bool TriggerTutorials::CanShowReveal(int partidasCompletas) const {
    return !FinishedReveal && partidasCompletas >= RoundsBeforeReveal;
}

bool TriggerTutorials::CanShowReport(const Ref<RodadaResultado>& result, const Ref<PlayerLocal>& player) const {
    return !FinishedReport && HoldsVerdict(result, Resultado::Errado) && LevelOf(player) >= FirstExperiencedLevel;
}

bool TriggerTutorials::CanShowSuggestionCards(const Ref<Config>& config) const {
    return !FinishedSuggestionCards && !HasXpRoad(config) && !HasCarouselLayout(config);
}

bool TriggerTutorials::CanShowGameModesCarousel(const Ref<Config>& config) const {
    return !FinishedGameModesCarousel && HasCarouselLayout(config);
}

// Ask only when a yes will lead straight to the showing: two calls in a row give true and then
// false, because the first one uses up the day.
bool TriggerTutorials::CanShowProfile(const Ref<PlayerLocal>& player, const Ref<Config>& config) {
    const int level = HasXpRoad(config) ? config->XpRoadConfig->LevelReinforcementProfile : ProfileLevel;
    if (FinishedProfile || LevelOf(player) < level) return false;
    // Only the beginning of the name is compared, with case respected, so "Player123" goes on to
    // the time check and "player123" does not.
    if (!player->Profile->Username.starts_with(GeneratedNamePrefix)) return false;

    const DateTimeOffset now = DateTimeOffset::UtcNow();
    // The gap has to exceed the interval: exactly 24 hours after the last yes the answer is still
    // false.
    if (now - LastTimeShowProfile <= ProfileReminderInterval) return false;
    // Set before Save, so that the record being stored already carries the new time.
    LastTimeShowProfile = now;
    Save();
    return true;
}

// Without the XP road, a player out of lives gets this at any level; with the road it is never
// due.
bool TriggerTutorials::CanShowEventsTab(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                                        const Ref<Feature>&) const {
    return !FinishedEventsTab && !HasXpRoad(config) &&
           HasReachedOrRunOut(player, config->GlobalConfig->LevelTutorialEventos);
}

bool TriggerTutorials::CanShowEventsInfo(const Ref<Config>& config) const {
    return !FinishedEventsInfo && !HasXpRoad(config);
}

// Goes by level alone, so unlike the events tab it is not brought forward when lives run out.
bool TriggerTutorials::CanShowCollectiblesTab(const Ref<PlayerLocal>& player, const Ref<Config>& config) const {
    const int level = HasXpRoad(config) ? config->XpRoadConfig->LevelReinforcementCollectibles : CollectiblesLevel;
    return !FinishedCollectiblesTab && LevelOf(player) >= level;
}

bool TriggerTutorials::CanShowRankingUnlocked(const Ref<PlayerLocal>& player,
                                              const Ref<Feature>& rankingFeature) const {
    return !FinishedRankingUnlocked && rankingFeature->IsUnlocked(player) && player->Liga->IsRanked();
}

bool TriggerTutorials::CanShowZenModeUnlockedInfo(const Ref<PlayerLocal>& player,
                                                  const Ref<Feature>& zenFeature) const {
    return !FinishedZenModeUnlockedInfo && zenFeature->IsUnlocked(player);
}

bool TriggerTutorials::CanShowSecretWordUnlockedInfo(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                                                     const Ref<Feature>& secretWordFeature) const {
    return !FinishedSecretWordUnlockedInfo && IsExtraModeDue(player, config, secretWordFeature);
}

bool TriggerTutorials::CanShowConsensusUnlockedInfo(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                                                    const Ref<Feature>& consensusFeature) const {
    return !FinishedConsensusUnlockedInfo && IsExtraModeDue(player, config, consensusFeature);
}

// Never due without the XP road, and the same goes for the marathon and missions queries below.
// The secret word and the consensus fall back on level and lives instead.
bool TriggerTutorials::CanShowLadderUnlockedInfo(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                                                 const Ref<Feature>& arcadeFeature) const {
    return !FinishedLadderUnlockedInfo && HasXpRoad(config) && arcadeFeature->IsUnlocked(player);
}

bool TriggerTutorials::CanShowMarathonUnlockedInfo(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                                                   const Ref<Feature>& marathonFeature) const {
    return !FinishedMarathonUnlockedInfo && HasXpRoad(config) && marathonFeature->IsUnlocked(player);
}

bool TriggerTutorials::CanShowMissionsUnlockedInfo(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                                                   const Ref<Feature>& missionsFeature) const {
    return !FinishedMissionsUnlockedInfo && HasXpRoad(config) && missionsFeature->IsUnlocked(player);
}

bool TriggerTutorials::CanShowSecretWordNewPowerUpGuide() const {
    return !FinishedSecretWordNewPowerUpGuide && FinishedSecretWordGuide;
}

bool TriggerTutorials::CanShowSecretWordReport(int secretWordGameplays) const {
    return !FinishedSecretWordReport && secretWordGameplays == GameplayOfReport;
}

bool TriggerTutorials::CanShowConsensusReport(int consensusGameplays) const {
    return !FinishedConsensusReport && consensusGameplays == GameplayOfReport;
}

void TriggerTutorials::FinishSecretWordGuide() {
    // Set first so that the single save made by Finish covers both flags. Set after it, the change
    // would miss that save, and a record with only the guide flag stored makes the power-up guide
    // due.
    FinishedSecretWordNewPowerUpGuide = true;
    Finish(FinishedSecretWordGuide);
}

// Does not check for an earlier finish, so calling it again leaves the flag true and saves once
// more.
void TriggerTutorials::Finish(bool& finished) {
    finished = true;
    Save();
}

void TriggerTutorials::Save() const {
    // Without a listener the change stays in memory only, and nothing tells the caller so.
    if (Listener_) Listener_->SaveTutorial();
}

}  // namespace Velkor::Quillo::Domain
