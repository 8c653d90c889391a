#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
enum class TimedTutorialType : int;
class HomeModalsPriority;
class OnboardingTutorial;
class TriggerTutorials;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Keeps which tutorials and reminders the player has seen, on the device.
class ITutorialService : public virtual IService, public virtual IBootable {
public:
    // Null until ReadLocalData.
    virtual Ref<Domain::OnboardingTutorial> OnboardingTutorial() const = 0;
    virtual Ref<Domain::TriggerTutorials> TriggerTutorials() const = 0;
    virtual Ref<Domain::HomeModalsPriority> HomeModalsPriority() const = 0;

    /// A boot step that needs the local player, the configuration and the features.
    virtual void ReadLocalData() = 0;
    virtual void FinishOnboardingTutorial() = 0;

    /// Switches the reminder to connect Facebook off for good.
    virtual void DudaShowingFacebookTutorial() = 0;
    /// The reminder that is due, if any.
    virtual Domain::TimedTutorialType GetAvailableTimedTutorialType() = 0;
    virtual void UpdateTimedTutorialLastTimeShown(Domain::TimedTutorialType type) = 0;
};

}  // namespace Velkor::Quillo::Service
