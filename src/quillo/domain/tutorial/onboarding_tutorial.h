#pragma once

#include "base/ref.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

class PlayerLocal;

/// The stored state of the guided first game. No other tutorial shows while it runs.
class OnboardingTutorial : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(OnboardingTutorial);

    OnboardingTutorial();
    /// Runs only for a player who is still at the first level.
    explicit OnboardingTutorial(const Ref<PlayerLocal>& playerLocal);

    void Finish() { Ongoing = false; }

    bool Ongoing = false;
};
using IOnboardingTutorial = OnboardingTutorial;

}  // namespace Velkor::Quillo::Domain
