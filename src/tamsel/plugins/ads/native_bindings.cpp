/*
 * Passes the tracking choice straight on to the mediation service, which is looked up anew for
 * each call.
 */
#include "tamsel/plugins/ads/native_bindings.h"

#include "platform/i_ad_mediation.h"
#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins::Ads::Utils {

void NativeBindings::SetAdvertiserTrackingEnabled(bool enabled) {
    Platform::Get<Platform::IAdMediation>()->SetAdvertiserTrackingEnabled(enabled);
}

}  // namespace Velkor::Tamsel::Plugins::Ads::Utils
