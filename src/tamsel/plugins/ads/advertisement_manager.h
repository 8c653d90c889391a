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
class AdvertisementManager : public virtual IAdvertisementListener {
public:
    /// Throws InvalidOperationError for the Unknown type. Reads the type's stored waterfall.
    AdvertisementManager(Ads::AdType adType, Ref<IInternalAdvertisementFactory> advertisementFactory,
                         Ref<DataMapper::DatabaseManager> databaseManager, Ref<MediationSdkManager> mediationManager);

    /// Starts the first load. Throws InvalidOperationError for a unit of another type.
    void Setup(AdUnit adUnit, const AdTypeConfig& adTypeConfig, Ref<IAdvertisementAnalytics> cascataAnalytics,
               Weak<IAdvertisementManagerListener> listener);
    bool IsReady() const { return Advertisement && Advertisement->IsReady(); }
    void TakeDown();
    /// Drops the advertisement and loads no other.
    virtual void NoAds();
    /// Loads at once, unless the manager is off, taken down, or already has an ad loading or ready.
    void ForceLoad();
    AdUnit CreateAdUnit(std::string adUnit, std::string server, TimeSpan timeout, const AdUnitSettings& settings) const;

    bool IsLoading() const { return Advertisement && Advertisement->IsLoading(); }
    bool IsPlaying() const { return Advertisement && Advertisement->IsPlaying(); }

    const Ads::AdType AdType;

protected:
    virtual Ref<Ads::Advertisement> AbstractCreateAdvertise(const AdUnit& adUnit) = 0;
    virtual void AbstractAdFailedToLoad(const Ads::Advertisement& advertisement) = 0;
    virtual void AbstractAdLoaded(const Ads::Advertisement& advertisement) = 0;

    Task<> Load();
    /// False, and the callback is never called, when no ad is ready.
    bool BaseShow(const std::string& placementName, Ads::Advertisement::ShowCallback callback);
    PlayerWaterfallUpdateResult UpdatePlayerWaterfall(const Ref<Ads::Advertisement>& advertisement);
    PlayerWaterfallUpdateResult UpdatePlayerWaterfallWithNoFill() { return UpdatePlayerWaterfall(nullptr); }

    const Ref<IInternalAdvertisementFactory> AdvertisementFactory;
    Ref<Ads::Advertisement> Advertisement;
    Ref<IAdvertisementAnalytics> AdvertisementAnalytics;

private:
    // Each is handled later, from the main thread's queue.
    void OnAdLoaded(const Ref<Ads::Advertisement>& advertisement) final;
    void OnAdFailedToLoad(const Ref<Ads::Advertisement>& advertisement) final;
    void OnAdClicked(const Ref<Ads::Advertisement>& advertisement) final;
    void OnAdOpened(const Ref<Ads::Advertisement>& advertisement) final;
    void OnAdClosed(const Ref<Ads::Advertisement>& advertisement, bool failedToShow, const std::string& error) final;
    void OnAdRevenuePaid(const Ref<Ads::Advertisement>& advertisement) final;

    /// Throws InvalidOperationError, with the complaint, for a result of an advertisement that is not ours.
    bool AcceptsLoadResult(const char* complaint, const Ref<Ads::Advertisement>& advertisement) const;
    void DisposeAdvertisement();
    void PublishKeywords() const;

    const Ref<DataMapper::DatabaseManager> DatabaseManager_;
    const Ref<MediationSdkManager> MediationManager_;
    AdUnit AdUnit_;
    AdTypeConfig AdTypeConfig_;
    bool Enabled_ = false;
    Weak<IAdvertisementManagerListener> ManagerListener_;
    Ref<PlayerWaterfall> PlayerWaterfall_;
    /// The loads begun since the last that succeeded.
    int RetryCount_ = 0;
    bool TakenDown_ = false;
};

class InterstitialManager : public AdvertisementManager, public IInterstitialListener {
public:
    InterstitialManager(Ref<IInternalAdvertisementFactory> advertisementFactory,
                        Ref<DataMapper::DatabaseManager> databaseManager, Ref<MediationSdkManager> mediationManager);

    /// The callback hears whether the ad failed to show.
    bool Show(const std::string& placementName, Action<bool> callback);

private:
    Ref<Ads::Advertisement> AbstractCreateAdvertise(const AdUnit& adUnit) override;
    void AbstractAdFailedToLoad(const Ads::Advertisement&) override { Load(); }
    void AbstractAdLoaded(const Ads::Advertisement&) override {}
};

class RewardedManager : public AdvertisementManager, public IRewardedListener {
public:
    RewardedManager(Ref<IInternalAdvertisementFactory> advertisementFactory,
                    Ref<DataMapper::DatabaseManager> databaseManager, Ref<MediationSdkManager> mediationManager);

    /// The callback hears whether the ad failed to show, and whether it was watched.
    bool Show(const std::string& placementName, Action<bool, bool> callback);
    /// Rewarded ads are the player's own choice, so they stay.
    void NoAds() override {}

private:
    Ref<Ads::Advertisement> AbstractCreateAdvertise(const AdUnit& adUnit) override;
    void AbstractAdFailedToLoad(const Ads::Advertisement&) override { Load(); }
    void AbstractAdLoaded(const Ads::Advertisement&) override {}
    void OnRewardedRewardedReceived(const Ref<Ads::Advertisement>& rewarded) override;
};

class BannerManager : public AdvertisementManager, public IBannerListener {
public:
    BannerManager(Ref<IInternalAdvertisementFactory> advertisementFactory,
                  Ref<DataMapper::DatabaseManager> databaseManager, Ref<MediationSdkManager> mediationManager);

    /// The callback hears false when the banner shows and hides, and true for each refresh in between.
    bool Show(const std::string& placementName, Action<bool> callback);
    void Hide() { WithBanner(&Banner::Hide); }
    void Pause() { WithBanner(&Banner::Pause); }
    void Resume() { WithBanner(&Banner::Resume); }
    void Destroy() { WithBanner(&Banner::Destroy); }

private:
    Ref<Ads::Advertisement> AbstractCreateAdvertise(const AdUnit& adUnit) override;
    void AbstractAdLoaded(const Ads::Advertisement& advertisement) override;
    void AbstractAdFailedToLoad(const Ads::Advertisement& advertisement) override;
    void WithBanner(void (Banner::*operation)());
};

using IAdvertisementManager = AdvertisementManager;
using IInterstitialManager = InterstitialManager;
using IRewardedManager = RewardedManager;
using IBannerManager = BannerManager;

}  // namespace Velkor::Tamsel::Plugins::Ads
