#pragma once

#include "base/callback.h"
#include "quillo/domain/ads/full_screen_ad_params.h"
#include "tamsel/plugins/ads/placement.h"

// What screens ask IQuilloAdService::GetPlacementService for.

namespace Velkor::Quillo::Service {

/// One placement of an interstitial or rewarded ad, as the full-screen ad scene uses it.
/// Parameters of another placement throw InvalidCastError.
class IFullScreenAdService : public virtual Tamsel::Plugins::Ads::IPlacementService {
public:
    /// With `tagEvent`, a rewarded offer that can be made counts as shown.
    virtual bool CanShowOffer(const Ref<Domain::IFullScreenAdParams>& params, bool tagEvent) = 0;
    /// False, without a call back, when no ad shows. The callback hears false only for a rewarded ad that was closed
    /// before its reward.
    virtual bool Show(const Ref<Domain::IFullScreenAdParams>& params, Action<bool> showCallback) = 0;
    virtual void WatchedOffer() {}
    virtual void SkippedOffer() {}
    /// The player has closed the scene before the ad reported back.
    virtual void ForceExit() {}
};

/// A placement with its own class of parameters.
template <class P, class Kind>
class ITypedFullScreenAdService : public virtual IFullScreenAdService, public virtual Kind {
public:
    using Params = P;

    template <class... Args>
    Ref<Params> GetParams(Args&&... args) const {
        return New<Params>(std::forward<Args>(args)...);
    }
};

template <class P>
using IRewardedService = ITypedFullScreenAdService<P, Tamsel::Plugins::Ads::IBaseRewardedService>;
template <class P>
using IInterstitialService = ITypedFullScreenAdService<P, Tamsel::Plugins::Ads::IBaseInterstitialService>;

class IShopCoinsRewardedService : public IRewardedService<Domain::ShopCoinsRewardedParams> {};
class INoCoinsRewardedService : public IRewardedService<Domain::NoCoinsRewardedParams> {};
class ICategoryCoinsRewardedService : public IRewardedService<Domain::CategoryCoinsRewardedParams> {};
class IRevealAnswersRewardedService : public IRewardedService<Domain::RevealAnswersRewardedParams> {};
class IDoubleDailyRewardedService : public IRewardedService<Domain::DoubleDailyRewardedParams> {};
class IDoubleMissionRewardedService : public IRewardedService<Domain::DoubleMissionRewardedParams> {};
class ILadderRetryRewardedService : public IRewardedService<Domain::LadderRetryRewardedParams> {};
class IMarathonContinueRewardedService : public IRewardedService<Domain::MarathonContinueRewardedParams> {};
class IDoubleXpRewardedService : public IRewardedService<Domain::DoubleXpRewardedParams> {};

class IPlayVidasRewardedService : public IRewardedService<Domain::PlayVidasRewardedParams> {
public:
    /// From the player's wallet.
    virtual Ref<Params> GetParams() const = 0;
};

class IGameplayInterstitialService : public IInterstitialService<Domain::GameplayInterstitialParams> {};
class ILadderInterstitialService : public IInterstitialService<Domain::LadderInterstitialParams> {};
class IMarathonInterstitialService : public IInterstitialService<Domain::MarathonInterstitialParams> {};
class ISecretWordInterstitialService : public IInterstitialService<Domain::SecretWordInterstitialParams> {};
class IConsensusInterstitialService : public IInterstitialService<Domain::ConsensusInterstitialParams> {};

/// The banner of one screen. Lengths are in density-independent pixels.
class IQuilloBaseBannerService : public virtual Tamsel::Plugins::Ads::IBaseBannerService {
public:
    /// It answers when banners are switched off too.
    virtual float GetBannerHeightInDp(float width) const = 0;
    virtual void SetSize(float screenWidth) = 0;
    virtual bool IsReady() const = 0;
    virtual bool CanShowOffer() const = 0;
    virtual bool Show() = 0;
    virtual void Hide() = 0;
};

class IHomeBannerService : public virtual IQuilloBaseBannerService {};
class IConsensusBannerService : public virtual IQuilloBaseBannerService {};
class ISecretWordBannerService : public virtual IQuilloBaseBannerService {};

}  // namespace Velkor::Quillo::Service
