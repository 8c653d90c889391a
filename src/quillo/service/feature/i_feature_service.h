#pragma once

#include <vector>

#include "base/event.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
enum class FeatureType : int;
class Feature;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Says which modes and tabs are open to the local player.
class IFeatureService : public virtual IService, public virtual IBootable {
public:
    using FeatureUnlockedHandler = Action<>;

    /// Empty until SetupFeatures.
    virtual const std::vector<Ref<Domain::Feature>>& Features() const = 0;
    /// A boot step that needs the configuration.
    virtual void SetupFeatures() = 0;

    // These throw for a type that is not among the features.
    virtual Ref<Domain::Feature> GetFeature(Domain::FeatureType type) const = 0;
    virtual bool IsFeatureUnlocked(Domain::FeatureType type) const = 0;
    /// It was open at the level before the present one already.
    virtual bool WasFeatureUnlockedLastLevel(Domain::FeatureType type) const = 0;
    virtual bool FeatureShouldShowPreview(Domain::FeatureType type) const = 0;

    virtual void OnLevelUp() = 0;
    /// Unlocks a feature that was bought, and with an event mode the tab that leads to it.
    virtual void PurchaseFeature(Domain::FeatureType type) = 0;

    Event<> OnFeatureUnlockedEvent;
};

}  // namespace Velkor::Quillo::Service
