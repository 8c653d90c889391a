#pragma once

#include "base/date_time.h"
#include "base/enum.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

NAMED_ENUM(TimedTutorialType, None = 0, FacebookConnect, InviteFriends);

/// A stored reminder that comes back after a day, and then ever more rarely, until it is switched off.
class TimedTutorial : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(TimedTutorial);

    explicit TimedTutorial(TimedTutorialType type = TimedTutorialType::None);

    bool CanShow() const;
    void WasShown();
    void Disable() { Enabled = false; }

    DateTime LastTimeShown = DateTime::Now();
    int TimesShown = 0;
    TimedTutorialType Type;
    bool Enabled = true;
};
using ITimedTutorial = TimedTutorial;

}  // namespace Velkor::Quillo::Domain
