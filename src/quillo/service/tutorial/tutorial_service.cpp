/*
 * Loads or creates the tutorial documents, and saves them after a change. The reminders are not
 * held in fields: the methods look them up in the store when they need them. ReadLocalData must
 * come before FinishOnboardingTutorial, which works on a document loaded there.
 */
#include "quillo/service/tutorial/tutorial_service.h"

#include "quillo/domain/config/config.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/tutorial/home_modals_priority.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/service/datamapper/repositories.h"
#include "quillo/service/feature/i_feature_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

void TutorialService::ReadLocalData() {
    OnboardingTutorial_ = LoadOrCreateDocument<IOnboardingTutorial>(LocalPlayer());
    TriggerTutorials_ = LoadOrCreateDocument<ITriggerTutorials>(LocalPlayer(), Configuration());
    // Set before FinishLightiningInfo below, so that a change it reports to its listener reaches
    // SaveTutorial.
    TriggerTutorials_->SetListener(this);
    for (const auto type : {TimedTutorialType::FacebookConnect, TimedTutorialType::InviteFriends}) {
        // Only absent reminders are made, so one that DudaShowingFacebookTutorial has already
        // disabled is not replaced by a fresh one.
        if (!FindReminder(type)) SaveDocument(New<TimedTutorial>(type));
    }
    if (LocalPlayer()->PrimeiraVezOnline) TriggerTutorials_->FinishLightiningInfo();
    HomeModalsPriority_ =
        New<IHomeModalsPriority>(GetService<IFeatureService>()->Features(), Configuration()->XpRoadConfig);
}

void TutorialService::FinishOnboardingTutorial() {
    OnboardingTutorial_->Finish();
    SaveDocument(OnboardingTutorial_);
}

void TutorialService::DudaShowingFacebookTutorial() {
    // Facebook may connect during the very first boot, before the reminders have been made.
    auto reminder = FindReminder(TimedTutorialType::FacebookConnect);
    if (!reminder) reminder = New<TimedTutorial>(TimedTutorialType::FacebookConnect);
    reminder->Disable();
    SaveDocument(reminder);
}

// Picks the showable reminder with the fewest showings. The strict comparison keeps the first on a
// tie: counts of 2, 1 and 1 yield the second one.
TimedTutorialType TutorialService::GetAvailableTimedTutorialType() {
    Ref<TimedTutorial> leastShown;
    for (const auto& reminder : TimedTutorialRepository(DatabaseManager->CreateSession()).List()) {
        if (reminder->CanShow() && (!leastShown || reminder->TimesShown < leastShown->TimesShown))
            leastShown = reminder;
    }
    return leastShown ? leastShown->Type : TimedTutorialType::None;
}

void TutorialService::UpdateTimedTutorialLastTimeShown(TimedTutorialType type) {
    // The type must have a reminder in the store, which ReadLocalData sees to for its two types.
    const auto reminder = FindReminder(type);
    reminder->WasShown();
    SaveDocument(reminder);
}

Ref<TimedTutorial> TutorialService::FindReminder(TimedTutorialType type) const {
    return TimedTutorialRepository(DatabaseManager->CreateSession()).GeTutorialByType(type);
}

}  // namespace Velkor::Quillo::Service
