/*
 * Asks the store for a review flow and launches it only when one is granted, so that a refusal
 * ends the task without a dialog.
 */
#include "tamsel/plugins/review/review_manager.h"

#include "platform/i_store_review.h"
#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins {

Task<> ReviewManager::ShowDialog() {
    const auto store = Platform::Get<Platform::IStoreReview>();
    if (const auto reviewInfo = co_await store->RequestReviewFlow()) co_await store->LaunchReviewFlow(*reviewInfo);
}

}  // namespace Velkor::Tamsel::Plugins
