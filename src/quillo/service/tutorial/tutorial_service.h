/*
 * Hands out the tutorial state that ReadLocalData fills in, and acts as the listener of the
 * trigger tutorials so that they can ask to be saved.
 */
#pragma once

#include "quillo/domain/tutorial/timed_tutorial.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/service/game_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Service {

/// Keeps the state of the onboarding, the tutorials and the reminders in the store.
class TutorialService : public GameService, public virtual ITutorialService, public Domain::ITriggerTutorialsListener {
public:
    using GameService::GameService;

    Ref<Domain::OnboardingTutorial> OnboardingTutorial() const override { return OnboardingTutorial_; }
    Ref<Domain::TriggerTutorials> TriggerTutorials() const override { return TriggerTutorials_; }
    Ref<Domain::HomeModalsPriority> HomeModalsPriority() const override { return HomeModalsPriority_; }
    void ReadLocalData() override;
    void FinishOnboardingTutorial() override;
    void DudaShowingFacebookTutorial() override;
    Domain::TimedTutorialType GetAvailableTimedTutorialType() override;
    void UpdateTimedTutorialLastTimeShown(Domain::TimedTutorialType type) override;

private:
    // Private because the call comes through ITriggerTutorialsListener, the role in which
    // ReadLocalData registers this service.
    void SaveTutorial() override { SaveDocument(TriggerTutorials_); }
    // Null when the store holds no reminder of the type; ReadLocalData and
    // DudaShowingFacebookTutorial then make one.
    Ref<Domain::TimedTutorial> FindReminder(Domain::TimedTutorialType type) const;

    Ref<Domain::OnboardingTutorial> OnboardingTutorial_;
    Ref<Domain::TriggerTutorials> TriggerTutorials_;
    // Built from the features and the configuration by ReadLocalData, and not saved, unlike the
    // two above.
    Ref<Domain::HomeModalsPriority> HomeModalsPriority_;
};

}  // namespace Velkor::Quillo::Service
