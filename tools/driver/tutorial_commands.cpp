/*
 * Lets scripts mark the game's tutorials as seen or make single ones due again. Both commands
 * reach the same TriggerTutorials object through the application's tutorial service. Skipping
 * waits for the boot to provide that object and then calls its Finish methods, while replaying
 * clears a finished flag directly through reflection. Replaying does not wait, so the application,
 * its services and the tutorials must already be there.
 */
#include "base/reflection.h"
#include "driver/session.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Drive {
namespace {

using Seen = Quillo::Domain::TriggerTutorials;

// One limit covers all the stages of the boot that skipping waits for, not each of them.
constexpr TimeSpan LongestWait = TimeSpan::FromSeconds(60);

// Skipping finishes just the one-time tutorials listed here, in this order. A new one needs its
// own entry, or it stays due after "skip tutorials".
constexpr void (Seen::* Tutorials[])() = {&Seen::FinishShuffleOne,
                                          &Seen::FinishShuffleAll,
                                          &Seen::FinishRespin,
                                          &Seen::FinishHint,
                                          &Seen::FinishDuda,
                                          &Seen::FinishCorrect,
                                          &Seen::FinishHalf,
                                          &Seen::FinishWrong,
                                          &Seen::FinishRare,
                                          &Seen::FinishReveal,
                                          &Seen::FinishReport,
                                          &Seen::FinishSuggestionCards,
                                          &Seen::FinishGameModesCarousel,
                                          &Seen::FinishOngoingGames,
                                          &Seen::FinishResultCard,
                                          &Seen::FinishGameScore,
                                          &Seen::FinishProfile,
                                          &Seen::FinishRankingUnlocked,
                                          &Seen::FinishEventsTab,
                                          &Seen::FinishEventsInfo,
                                          &Seen::FinishCollectiblesTab,
                                          &Seen::FinishCollectiblesInfo,
                                          &Seen::FinishLightiningInfo,
                                          &Seen::FinishMissionsInfo,
                                          &Seen::FinishZenModeUnlockedInfo,
                                          &Seen::FinishSecretWordInfo,
                                          &Seen::FinishSecretWordUnlockedInfo,
                                          &Seen::FinishConsensusUnlockedInfo,
                                          &Seen::FinishLadderUnlockedInfo,
                                          &Seen::FinishMarathonUnlockedInfo,
                                          &Seen::FinishMissionsUnlockedInfo,
                                          &Seen::FinishOpponentChallenge,
                                          &Seen::FinishMarathonGuide,
                                          &Seen::FinishMarathonCorrectAnswer,
                                          &Seen::FinishSecretWordGuide,
                                          &Seen::FinishSecretWordReport,
                                          &Seen::FinishConsensusGuide,
                                          &Seen::FinishConsensusReport};

void SkipTutorials(Session& session, Arguments&) {
    // Declared outside the condition because the service found by the last check is used after the
    // wait.
    Ref<Quillo::Service::ITutorialService> service;
    // The checks follow the order of the boot: first the application, then its services, then the
    // tutorials. Each text names the stage that is still open, so a wait that fails can tell how
    // far the boot came.
    session.WaitFor(LongestWait, [&]() -> std::optional<std::string> {
        const Handle<Tamsel::Engine::BaseApplication> application = Tamsel::Engine::BaseApplication::Instance();
        if (!application) return "the game has not booted";
        try {
            service = application->GetService<Quillo::Service::ITutorialService>();
        } catch (const InvalidOperationError&) {
            // Asking for a service too early is expected here, so this error counts as "not yet".
            // Other exceptions pass through.
            return "the boot has not registered the services";
        }
        // The service can exist before its tutorials do; without this check the loop below could
        // dereference null.
        if (service->TriggerTutorials()) return std::nullopt;
        return "the boot has not read the tutorials";
    });
    // The onboarding belongs to the service itself and not to the one-time tutorials, so the table
    // cannot hold it.
    service->FinishOnboardingTutorial();
    for (const auto finish : Tutorials) std::invoke(finish, *service->TriggerTutorials());
}

void ReplayTutorials(Session&, Arguments& arguments) {
    const auto service = Tamsel::Engine::BaseApplication::Instance()->GetService<Quillo::Service::ITutorialService>();
    // Names are handled one by one: if the second is unknown, the first has already been made due
    // again.
    for (const std::string& name : arguments.Words()) {
        // "ConsensusGuide" looks up the field "FinishedConsensusGuide", so names must match the
        // field's spelling and case. The cast below relies on every such field being a bool.
        const Field* finished = ClassOf<Seen>().FindField("Finished" + name);
        if (!finished) throw CommandError("there is no tutorial " + name);
        *static_cast<bool*>(finished->AddressIn(service->TriggerTutorials().Get())) = false;
    }
}

// Initializing this constant registers both commands, before any script can use them.
const bool Registered = RegisterCommands({
    {"skip tutorials", "", "after the consent: count the onboarding and all one-time tutorials as seen", SkipTutorials},
    {"replay tutorial", "NAME...", "make one-time tutorials due again: replay tutorial ConsensusGuide",
     ReplayTutorials},
});

}  // namespace
}  // namespace Velkor::Drive
