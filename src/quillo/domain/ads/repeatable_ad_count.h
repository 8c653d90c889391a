#pragma once

#include "base/date_time.h"
#include "base/ref.h"
#include "base/reflected.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

class AdsConfig;

/// Counts viewings within a window of one day, which opens at the first question after the last one has closed.
class Count : public Tamsel::DataMapper::IValueObject {
    REFLECTED(Count);

public:
    void SetMaxCounter(int maxCounter) { MaxCounter = maxCounter; }
    bool PodeMostrar();
    int AddCount() { return ++Counter; }
    void UpdateDate() { Date = DateTime::Now(); }
    bool FinishedTimeout() const { return DateTime::Now() >= Date.AddDays(1); }

    int MaxCounter = 0;
    int Counter = 0;
    DateTime Date = DateTime::Now();
};

/// The daily counters of the ads that may be watched repeatedly.
class RepeatableAdCount : public Tamsel::DataMapper::IRoot {
    REFLECTED(RepeatableAdCount);

public:
    RepeatableAdCount();

    void SetMaxCount(const AdsConfig& adsConfig);

    Ref<Count> CategoryRewardedCount = New<Count>();
};

using ICount = Count;
using IRepeatableAdCount = RepeatableAdCount;

}  // namespace Velkor::Quillo::Domain
