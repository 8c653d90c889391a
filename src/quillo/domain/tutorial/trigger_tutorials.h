/*
 * Keeps one flag for each one-time tutorial, next to the query that reads it and the call that
 * closes it. A caller asks a CanShow method, shows the tutorial, and then calls the Finish method,
 * from which point that query stays false. Simple queries are answered inline from the flag, while
 * those that depend on the player, the round or the configuration are worked out in the .cpp. The
 * flags are public, but assigning one directly bypasses the save that the Finish methods bring
 * about.
 */
#pragma once

#include "base/date_time.h"
#include "base/ref.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

class Config;
class Feature;
class OnboardingTutorial;
class PlayerLocal;
class RodadaJogavel;
class RodadaResultado;

/// Stores the tutorials' flags whenever they change.
class ITriggerTutorialsListener : public virtual Object {
public:
    // Receives no argument, so the implementer has to know which record to store. The new value is
    // already in the record when this is called.
    virtual void SaveTutorial() = 0;
};

/// The stored record of the tutorials that show once, when a feature first matters: which are finished, and which are
/// due now.
class TriggerTutorials : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(TriggerTutorials);

    // Makes a new Id and leaves all flags at their false defaults, without regard to any player's
    // level.
    TriggerTutorials();
    /// For a new install: what a player of that level no longer needs starts finished.
    TriggerTutorials(const Ref<PlayerLocal>& playerLocal, const Ref<Config>& config);

    // The record does not keep its listener alive; whoever owns the listener has to. Until one is
    // set, the Finish methods change flags without storing them.
    void SetListener(Weak<ITriggerTutorialsListener> listener) { Listener_ = std::move(listener); }

    // Whether a screen has any tutorial left. None has while the onboarding runs.
    bool CanShowOnRoundSetup(const Ref<OnboardingTutorial>& onboarding) const;
    // Gives the same answer as CanShowRespin, except that it also turns false while the onboarding
    // runs.
    bool CanShowOnLetterSelection(const Ref<OnboardingTutorial>& onboarding) const;
    bool CanShowOnRound(const Ref<OnboardingTutorial>& onboarding) const;
    bool CanShowOnRoundResult(const Ref<OnboardingTutorial>& onboarding) const;
    bool CanShowOnHome(const Ref<OnboardingTutorial>& onboarding) const;
    // Reads the other way round from its neighbours, since true means done. It too is false during
    // the onboarding, so a false does not prove that the hint is still open.
    bool FinishedCoreGameplayTutorials(const Ref<OnboardingTutorial>& onboarding) const;

    // The classic match.
    bool CanShowShuffleOne() const { return !FinishedShuffleOne; }
    // The two shuffles come in a fixed order: with both flags false only the first is due, and
    // finishing it makes this one due.
    bool CanShowShuffleAll() const { return !FinishedShuffleAll && FinishedShuffleOne; }
    // Like the other queries for single tutorials, this one does not look at the onboarding, so
    // the screen's CanShowOn query has to be asked as well.
    bool CanShowRespin() const { return !FinishedRespin; }
    // The hint and the duda cannot be due for the same state of a round: the hint needs it
    // unfinished, the duda needs it finished.
    bool CanShowHint(const Ref<RodadaJogavel>& round) const;
    bool CanShowDuda(const Ref<RodadaJogavel>& round) const;
    bool CanShowCorrect(const Ref<RodadaResultado>& result) const;
    bool CanShowHalf(const Ref<RodadaResultado>& result) const;
    bool CanShowWrong(const Ref<RodadaResultado>& result) const;
    bool CanShowRare(const Ref<RodadaResultado>& result) const;
    bool CanShowReveal(int partidasCompletas) const;
    // The second constructor leaves this flag false at every level, so an install that starts at
    // level 5 or above can still get the tutorial.
    bool CanShowReport(const Ref<RodadaResultado>& result, const Ref<PlayerLocal>& player) const;
    bool CanShowGameScore() const { return !FinishedGameScore; }

    // The home screen and its tabs.
    bool CanShowSuggestionCards(const Ref<Config>& config) const;
    bool CanShowGameModesCarousel(const Ref<Config>& config) const;
    bool CanShowOngoingGames() const { return !FinishedOngoingGames; }
    bool CanShowOpponentChallenge() const { return !FinishedOpponentChallenge; }
    bool CanShowResultCard() const { return !FinishedResultCard; }
    /// True at most once a day while the player keeps the name that the server made up; each yes is recorded.
    bool CanShowProfile(const Ref<PlayerLocal>& player, const Ref<Config>& config);
    bool CanShowEventsTab(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                          const Ref<Feature>& eventsTabFeature) const;
    // Asks for no level itself, but the second constructor has already closed it for an install
    // that starts at level 5 or above.
    bool CanShowEventsInfo(const Ref<Config>& config) const;
    bool CanShowCollectiblesTab(const Ref<PlayerLocal>& player, const Ref<Config>& config) const;
    bool CanShowCollectiblesInfo() const { return !FinishedCollectiblesInfo; }
    bool CanShowLightiningInfo() const { return !FinishedLightiningInfo; }
    bool CanShowMissionsInfo() const { return !FinishedMissionsInfo; }

    // The announcements of unlocked features.
    bool CanShowRankingUnlocked(const Ref<PlayerLocal>& player, const Ref<Feature>& rankingFeature) const;
    // Takes no config because its rule is the same with and without the XP road.
    bool CanShowZenModeUnlockedInfo(const Ref<PlayerLocal>& player, const Ref<Feature>& zenFeature) const;
    bool CanShowSecretWordUnlockedInfo(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                                       const Ref<Feature>& secretWordFeature) const;
    bool CanShowConsensusUnlockedInfo(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                                      const Ref<Feature>& consensusFeature) const;
    bool CanShowLadderUnlockedInfo(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                                   const Ref<Feature>& arcadeFeature) const;
    bool CanShowMarathonUnlockedInfo(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                                     const Ref<Feature>& marathonFeature) const;
    bool CanShowMissionsUnlockedInfo(const Ref<PlayerLocal>& player, const Ref<Config>& config,
                                     const Ref<Feature>& missionsFeature) const;

    // The other modes.
    bool CanShowMarathonGuide() const { return !FinishedMarathonGuide; }
    bool CanShowMarathonCorrectAnswer() const { return !FinishedMarathonCorrectAnswer; }
    bool CanShowSecretWordInfo() const { return !FinishedSecretWordInfo; }
    bool CanShowSecretWordGuide() const { return !FinishedSecretWordGuide; }
    /// Only for players who finished the guide before it covered this power-up.
    bool CanShowSecretWordNewPowerUpGuide() const;
    // The count has to equal 5. A caller that asks at 4 and next at 6 never gets a yes, so this
    // has to be asked after each game; the consensus report works the same way.
    bool CanShowSecretWordReport(int secretWordGameplays) const;
    bool CanShowConsensusGuide() const { return !FinishedConsensusGuide; }
    bool CanShowConsensusReport(int consensusGameplays) const;

    // Each of these has the record saved.
    void FinishShuffleOne() { Finish(FinishedShuffleOne); }
    void FinishShuffleAll() { Finish(FinishedShuffleAll); }
    void FinishRespin() { Finish(FinishedRespin); }
    void FinishHint() { Finish(FinishedHint); }
    void FinishDuda() { Finish(FinishedDuda); }
    void FinishCorrect() { Finish(FinishedCorrect); }
    void FinishHalf() { Finish(FinishedHalf); }
    void FinishWrong() { Finish(FinishedWrong); }
    void FinishRare() { Finish(FinishedRare); }
    void FinishReveal() { Finish(FinishedReveal); }
    void FinishReport() { Finish(FinishedReport); }
    void FinishSuggestionCards() { Finish(FinishedSuggestionCards); }
    void FinishGameModesCarousel() { Finish(FinishedGameModesCarousel); }
    void FinishOngoingGames() { Finish(FinishedOngoingGames); }
    void FinishResultCard() { Finish(FinishedResultCard); }
    void FinishGameScore() { Finish(FinishedGameScore); }
    void FinishProfile() { Finish(FinishedProfile); }
    void FinishRankingUnlocked() { Finish(FinishedRankingUnlocked); }
    void FinishEventsTab() { Finish(FinishedEventsTab); }
    void FinishEventsInfo() { Finish(FinishedEventsInfo); }
    void FinishCollectiblesTab() { Finish(FinishedCollectiblesTab); }
    void FinishCollectiblesInfo() { Finish(FinishedCollectiblesInfo); }
    void FinishLightiningInfo() { Finish(FinishedLightiningInfo); }
    void FinishMissionsInfo() { Finish(FinishedMissionsInfo); }
    void FinishZenModeUnlockedInfo() { Finish(FinishedZenModeUnlockedInfo); }
    void FinishSecretWordInfo() { Finish(FinishedSecretWordInfo); }
    void FinishSecretWordUnlockedInfo() { Finish(FinishedSecretWordUnlockedInfo); }
    void FinishConsensusUnlockedInfo() { Finish(FinishedConsensusUnlockedInfo); }
    void FinishLadderUnlockedInfo() { Finish(FinishedLadderUnlockedInfo); }
    void FinishMarathonUnlockedInfo() { Finish(FinishedMarathonUnlockedInfo); }
    void FinishMissionsUnlockedInfo() { Finish(FinishedMissionsUnlockedInfo); }
    void FinishOpponentChallenge() { Finish(FinishedOpponentChallenge); }
    void FinishMarathonGuide() { Finish(FinishedMarathonGuide); }
    void FinishMarathonCorrectAnswer() { Finish(FinishedMarathonCorrectAnswer); }
    // Also closes the guide to the new power-up, which has no Finish method of its own.
    void FinishSecretWordGuide();
    void FinishSecretWordReport() { Finish(FinishedSecretWordReport); }
    void FinishConsensusGuide() { Finish(FinishedConsensusGuide); }
    void FinishConsensusReport() { Finish(FinishedConsensusReport); }

    // False means still open. The methods of this class never turn a flag back to false, so a
    // finished tutorial stays finished unless a caller assigns the field.
    bool FinishedShuffleOne = false;
    bool FinishedShuffleAll = false;
    bool FinishedRespin = false;
    bool FinishedHint = false;
    bool FinishedDuda = false;
    bool FinishedCorrect = false;
    bool FinishedHalf = false;
    bool FinishedWrong = false;
    bool FinishedRare = false;
    bool FinishedReveal = false;
    bool FinishedReport = false;
    bool FinishedSuggestionCards = false;
    // Not preset by the second constructor, although the suggestion cards are, so a player of any
    // level can still be shown the carousel.
    bool FinishedGameModesCarousel = false;
    bool FinishedOngoingGames = false;
    bool FinishedResultCard = false;
    bool FinishedGameScore = false;
    // Ends the profile reminder for good, whereas LastTimeShowProfile only puts it off.
    bool FinishedProfile = false;
    bool FinishedRankingUnlocked = false;
    bool FinishedEventsTab = false;
    bool FinishedEventsInfo = false;
    bool FinishedCollectiblesTab = false;
    bool FinishedCollectiblesInfo = false;
    bool FinishedLightiningInfo = false;
    bool FinishedMissionsInfo = false;
    bool FinishedZenModeUnlockedInfo = false;
    bool FinishedSecretWordInfo = false;
    bool FinishedSecretWordUnlockedInfo = false;
    bool FinishedConsensusUnlockedInfo = false;
    bool FinishedLadderUnlockedInfo = false;
    bool FinishedMarathonUnlockedInfo = false;
    bool FinishedMissionsUnlockedInfo = false;
    bool FinishedOpponentChallenge = false;
    bool FinishedMarathonGuide = false;
    bool FinishedMarathonCorrectAnswer = false;
    bool FinishedSecretWordGuide = false;
    // Counts only together with FinishedSecretWordGuide: while that one is false, the power-up
    // guide is not due whatever this holds.
    bool FinishedSecretWordNewPowerUpGuide = false;
    bool FinishedSecretWordReport = false;
    bool FinishedConsensusGuide = false;
    bool FinishedConsensusReport = false;
    // The UTC time of the last yes from CanShowProfile, not of a confirmed showing.
    DateTimeOffset LastTimeShowProfile;

private:
    // The reference has to be to a flag of this same object, because the save that follows
    // concerns this record and no other.
    void Finish(bool& finished);
    // Can be const because it only notifies the listener and changes no field.
    void Save() const;

    // Left out of the field table, being a link for run time and not part of the record's data.
    Weak<ITriggerTutorialsListener> Listener_;
};
using ITriggerTutorials = TriggerTutorials;

}  // namespace Velkor::Quillo::Domain
