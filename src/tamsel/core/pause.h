#pragma once

#include "base/task.h"

namespace Velkor::Tamsel::Core {

/// Hears when the app goes to the background and when it returns.
class IPauseListener : public virtual Object {
public:
    virtual Task<> DidPause() = 0;
    virtual Task<> DidResume() = 0;
};

/// Keeps pauses and resumes from the listeners until it is released.
class ISkipPauseKey : public virtual Object {
public:
    virtual void Unskip() = 0;
};

}  // namespace Velkor::Tamsel::Core
