#pragma once

#include <optional>
#include <string>

#include "base/task.h"

namespace Velkor::Platform {

/// The store's prompt for a rating, inside the app.
class IStoreReview : public virtual Object {
public:
    /// What the flow is launched with; nothing when the request failed.
    virtual Task<std::optional<std::string>> RequestReviewFlow() = 0;
    /// Ends with the flow. It does not tell whether the player left a rating.
    virtual Task<> LaunchReviewFlow(std::string reviewInfo) = 0;
};

}  // namespace Velkor::Platform
