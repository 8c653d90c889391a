#pragma once

#include "base/enum.h"
#include "base/task.h"

namespace Velkor::Platform {

/// The last two say that the prompt was shown just now, and what the player chose.
NAMED_ENUM(AttResult, Unknown = 0, Unsupported, Restricted, Denied, Authorized, ShownAuthorized, ShownDenied);

/// The prompt by which some platforms ask for leave to track the player. The others need not provide this.
class ITrackingPrompt : public virtual Object {
public:
    virtual Task<AttResult> ShowIfNecessary() = 0;
};

}  // namespace Velkor::Platform
