#pragma once

#include "tamsel/plugins/ads/ad_analytics_service.h"
#include "tamsel/plugins/ads/advertisement_factory.h"

namespace Velkor::Tamsel::DataMapper {
class DatabaseManager;
}

namespace Velkor::Tamsel::Plugins::Ads {

class MediationSdkManager;

class IAdvertisementManagerListener : public virtual Object {
public:
    virtual void OnAdvertisementCreated(const Ref<Advertisement>& advertisement) = 0;
};

/// Keeps one advertisement of its type loaded, with growing delays after failures, and moves the waterfall with each
/// result. It is idle until Setup.
class AdvertisementManager : public IAdvertisementListener {
public:
    /// What the managers of all types work with.
    struct Context {
        AdvertisementFactory Factory;
        Ref<DataMapper::DatabaseManager> DatabaseManager;
        Ref<MediationSdkManager> MediationManager;
    };

    AdvertisementManager(Ads::AdType adType, Context context);

    AdUnit CreateAdUnit(const AdTypeConfig& config) const;
    /// Starts the first load.
    void Setup(AdUnit adUnit, const AdTypeConfig& adTypeConfig, Ref<AdAnalyticsService> cascataAnalytics,
               Weak<IAdvertisementManagerListener> listener);
    void ForceLoad();
    /// Drops the advertisement and loads no other.
    virtual void NoAds();
    void TakeDown();

    bool IsReady() const { return Current && Current->IsReady(); }
    bool IsLoading() const { return Current && Current->IsLoading(); }
    bool IsPlaying() const { return Current && Current->IsPlaying(); }

    const Ads::AdType AdType;

protected:
    Task<> Load();
    /// False, and the callback is never called, when no ad is ready.
    bool BaseShow(const std::string& placementName, Advertisement::ShowCallback callback);

    virtual void AbstractAdLoaded(const Advertisement&) {}
    virtual void AbstractAdFailedToLoad(const Advertisement&) { Load(); }

    Ref<Advertisement> Current;
    Ref<AdAnalyticsService> AdvertisementAnalytics;

private:
    // Each is handled later, from the main thread's queue.
    void OnAdLoaded(const Ref<Advertisement>& advertisement) override;
    void OnAdFailedToLoad(const Ref<Advertisement>& advertisement) override;
    void OnAdClicked(const Ref<Advertisement>& advertisement) override;
    void OnAdOpened(const Ref<Advertisement>& advertisement) override;
    void OnAdClosed(const Ref<Advertisement>& advertisement, bool failedToShow) override;
    void OnAdRevenuePaid(const Ref<Advertisement>& advertisement) override;
    void OnRewardedRewardedReceived(const Ref<Advertisement>& rewarded) override;

    void TrackLater(AdStep step, const Ref<Advertisement>& advertisement);
    bool AcceptsLoadResult(const char* callback, const Ref<Advertisement>& advertisement) const;
    void DisposeAdvertisement();
    void PublishKeywords() const;
    void SaveWaterfall() const;

    const Context Context_;
    AdUnit AdUnit_;
    bool Enabled_ = false;
    bool WaterfallEnabled_ = false;
    Weak<IAdvertisementManagerListener> ManagerListener_;
    Ref<PlayerWaterfall> PlayerWaterfall_;
    /// The loads begun since the last that succeeded.
    int RetryCount_ = 0;
    bool TakenDown_ = false;
};

class InterstitialManager : public AdvertisementManager {
public:
    explicit InterstitialManager(Context context) : AdvertisementManager(Ads::AdType::Inter, std::move(context)) {}

    /// The callback hears whether the ad failed to show.
    bool Show(const std::string& placementName, Action<bool> callback);
};

class RewardedManager : public AdvertisementManager {
public:
    explicit RewardedManager(Context context) : AdvertisementManager(Ads::AdType::Rwd, std::move(context)) {}

    /// The callback hears whether the ad failed to show, and whether it was watched.
    bool Show(const std::string& placementName, Action<bool, bool> callback);
    /// Rewarded ads are the player's own choice, so they stay.
    void NoAds() override {}
};

class BannerManager : public AdvertisementManager {
public:
    explicit BannerManager(Context context) : AdvertisementManager(Ads::AdType::Banner, std::move(context)) {}

    /// The callback hears false when the banner shows and hides, and true for each refresh in between.
    bool Show(const std::string& placementName, Action<bool> callback);
    void Hide() { WithBanner(&Banner::Hide); }
    void Pause() { WithBanner(&Banner::Pause); }
    void Resume() { WithBanner(&Banner::Resume); }
    void Destroy() { WithBanner(&Banner::Destroy); }

private:
    void AbstractAdLoaded(const Advertisement& advertisement) override;
    void AbstractAdFailedToLoad(const Advertisement& advertisement) override;
    void WithBanner(void (Banner::*operation)());
};

using IAdvertisementManager = AdvertisementManager;
using IInterstitialManager = InterstitialManager;
using IRewardedManager = RewardedManager;
using IBannerManager = BannerManager;

}  // namespace Velkor::Tamsel::Plugins::Ads
