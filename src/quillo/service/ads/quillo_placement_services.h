#pragma once

#include <typeinfo>

#include "quillo/domain/ads/ad_placements.h"
#include "quillo/service/ads/placement_services.h"
#include "tamsel/plugins/ads/base_placement_service.h"

// The classes behind the interfaces of placement_services.h. Only QuilloAdService makes them.

namespace Velkor::Quillo::Service {

/// What the game adds to the plug-in's context.
struct PlacementSetup {
    Tamsel::Plugins::Ads::PlacementContext Context;
    bool Enabled = false;
    /// Counts the revenue of an ad that was seen.
    Action<const Tamsel::Plugins::Ads::Advertisement&> OnShowCallback;
    /// What a full-screen ad that has begun to show changes in the game.
    Action<Ref<Domain::IFullScreenAdParams>> OnShown;
};

class BaseRewardedService : public Tamsel::Plugins::Ads::BaseRewardedService, public virtual IFullScreenAdService {
public:
    BaseRewardedService(PlacementSetup setup, Ref<Domain::RewardedPlacement> placement,
                        const std::type_info& paramsType);

    bool Enabled() const override { return Setup_.Enabled; }
    bool CanShowOffer(const Ref<Domain::IFullScreenAdParams>& params, bool tagEvent) override;
    bool Show(const Ref<Domain::IFullScreenAdParams>& params, Action<bool> showCallback) override;
    void WatchedOffer() override;
    void SkippedOffer() override { OfferSkipped(); }

private:
    /// Throws InvalidCastError for parameters of another placement.
    bool InternalCanShow(const Ref<Domain::IFullScreenAdParams>& params) const;

    const PlacementSetup Setup_;
    const Ref<Domain::RewardedPlacement> Placement_;
    const std::type_info& ParamsType_;
};

class BaseInterstitialService : public Tamsel::Plugins::Ads::BaseInterstitialService,
                                public virtual IFullScreenAdService {
public:
    BaseInterstitialService(PlacementSetup setup, Ref<Domain::InterstitialPlacement> placement,
                            const std::type_info& paramsType);

    bool Enabled() const override { return Setup_.Enabled; }
    bool CanShowOffer(const Ref<Domain::IFullScreenAdParams>& params, bool tagEvent) override;
    bool Show(const Ref<Domain::IFullScreenAdParams>& params, Action<bool> showCallback) override;

private:
    /// Throws InvalidCastError for parameters of another placement.
    bool InternalCanShow(const Ref<Domain::IFullScreenAdParams>& params) const;

    const PlacementSetup Setup_;
    const Ref<Domain::InterstitialPlacement> Placement_;
    const std::type_info& ParamsType_;
};

class QuilloBaseBannerService : public Tamsel::Plugins::Ads::BaseBannerService,
                                public virtual IQuilloBaseBannerService {
public:
    /// Of the screen's width.
    static constexpr float PercentualDaTelaBanner = 1;

    QuilloBaseBannerService(PlacementSetup setup, Ref<Domain::BannerPlacement> placement);

    bool Enabled() const override { return Setup_.Enabled; }
    float GetBannerHeightInDp(float width) const override;
    void SetSize(float screenWidth) override;
    bool IsReady() const override;
    bool CanShowOffer() const override { return Enabled(); }
    bool Show() override;
    void Hide() override;

private:
    const PlacementSetup Setup_;
};

// The banners of the three screens that have one; each spans the screen's width.

class HomeBannerService : public QuilloBaseBannerService, public IHomeBannerService {
public:
    explicit HomeBannerService(PlacementSetup setup)
        : QuilloBaseBannerService(std::move(setup), New<Domain::HomeBannerPlacement>()) {}
};

class ConsensusBannerService : public QuilloBaseBannerService, public IConsensusBannerService {
public:
    explicit ConsensusBannerService(PlacementSetup setup)
        : QuilloBaseBannerService(std::move(setup), New<Domain::ConsensusBannerPlacement>()) {}
};

class SecretWordBannerService : public QuilloBaseBannerService, public ISecretWordBannerService {
public:
    explicit SecretWordBannerService(PlacementSetup setup)
        : QuilloBaseBannerService(std::move(setup), New<Domain::SecretWordBannerPlacement>()) {}
};

/// One of the bases above, under the interface of one placement.
template <class Interface, class Base>
class PlacementService : public Base, public Interface {
public:
    using Base::Base;
};

}  // namespace Velkor::Quillo::Service
