#pragma once

#include <string>

#include "base/object.h"

namespace Velkor::Tamsel::Plugins::Ads {

/// One place in the game where an ad may appear. The game gives its name, and may react to what happens there.
class IPlacement : public virtual Object {
public:
    /// As the mediation service and analytics know it.
    virtual std::string Name() const = 0;
    /// The manager has accepted a show.
    virtual void OnWillAttemptToShow() {}
};

class IInterstitialPlacement : public IPlacement {
public:
    virtual void OnMediationShowCallback([[maybe_unused]] bool showSuccess) {}
};

class IRewardedPlacement : public IPlacement {
public:
    virtual bool AlwaysOffer() const { return false; }
    virtual void OnMediationShowCallback([[maybe_unused]] bool showSuccess, [[maybe_unused]] bool watched) {}
    virtual void OfferSkipped() {}
};

class IBannerPlacement : public IPlacement {
public:
    virtual void OnMediationShowCallback([[maybe_unused]] bool refresh) {}
};

/// Shows the ads of one placement. Its interface derives from one of the three markers below.
class IPlacementService : public virtual Object {
public:
    virtual bool Enabled() const = 0;
};

class IBaseInterstitialService : public virtual IPlacementService {};
class IBaseRewardedService : public virtual IPlacementService {};
class IBaseBannerService : public virtual IPlacementService {};

}  // namespace Velkor::Tamsel::Plugins::Ads
