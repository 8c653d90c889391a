#pragma once

#include "base/task.h"
#include "tamsel/core/i_service.h"

namespace Velkor::Tamsel::Plugins {

/// The store's review inside the app.
class IReviewManager : public virtual Core::IPluginManager {
public:
    /// Ends with the review, or at once if the store refuses one. It does not tell whether the player rated.
    virtual Task<> ShowDialog() = 0;
};

class ReviewManager : public IReviewManager {
public:
    bool Supported() const { return true; }

    Task<> ShowDialog() override;
};

}  // namespace Velkor::Tamsel::Plugins
