/*
 * Shows the platform's tracking prompt if there is one, and otherwise returns a finished task with
 * `Unsupported`.
 */
#include "tamsel/plugins/att/att_service.h"

#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins {

Task<AttResult> AttService::ShowAttModalIfNecessary() {
    const auto prompt = Platform::Find<Platform::ITrackingPrompt>();
    return prompt ? prompt->ShowIfNecessary() : TaskFromResult(AttResult::Unsupported);
}

}  // namespace Velkor::Tamsel::Plugins
