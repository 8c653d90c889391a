#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/task.h"
#include "tamsel/plugins/ads/ad_info.h"

namespace Velkor::Tamsel::Plugins::Ads {

class Advertisement;

/// How an advertisement reports to its manager. The calls may come from any thread.
class IAdvertisementListener : public virtual Object {
public:
    virtual void OnAdLoaded(const Ref<Advertisement>& advertisement) = 0;
    virtual void OnAdFailedToLoad(const Ref<Advertisement>& advertisement) = 0;
    virtual void OnAdClicked(const Ref<Advertisement>& advertisement) = 0;
    virtual void OnAdOpened(const Ref<Advertisement>& advertisement) = 0;
    /// `error` is the service's account of a failure to show, or empty.
    virtual void OnAdClosed(const Ref<Advertisement>& advertisement, bool failedToShow, const std::string& error) = 0;
    virtual void OnAdRevenuePaid(const Ref<Advertisement>& advertisement) = 0;
};

class IInterstitialListener : public virtual IAdvertisementListener {};

class IRewardedListener : public virtual IAdvertisementListener {
public:
    virtual void OnRewardedRewardedReceived(const Ref<Advertisement>& rewarded) = 0;
};

class IBannerListener : public virtual IAdvertisementListener {};

/// One cycle of loading and showing an ad unit. Main thread only.
class Advertisement : public virtual Object {
public:
    /// Hears whether the ad failed to show and, for a rewarded one, whether it was watched.
    using ShowCallback = Action<bool, std::optional<bool>>;

    Advertisement(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener);

    void Load();
    void Show(const std::string& placementName, ShowCallback callback);
    void Dispose();

    virtual bool IsReady() const = 0;
    bool IsPlaying() const { return Playing; }
    bool IsLoading() const { return Loading_; }

    /// The service reports a click.
    void AdClicked() { DidAdClicked(); }
    /// The service has put the ad on the screen.
    void AdDisplayed() { Playing = true; }

    Ads::AdType AdType() const { return AdUnit.Type; }
    const Ads::AdUnit AdUnit;
    const Guid RequestId = Guid::NewGuid();
    Ads::AdInfo AdInfo;
    bool TimedOut = false;
    /// A banner's first load is over, so what follows are refreshes.
    bool AttemptToLoad = false;
    // Absent until they have been measured.
    std::optional<TimeSpan> LoadDuration;
    std::optional<TimeSpan> ScreenDuration;

protected:
    void LoadSuccess();
    void LoadFailed();
    void AdClosed(bool failedToShow, std::optional<bool> watched);
    void UpdateAttemptToLoad(bool value) { AttemptToLoad = value; }
    /// The load's time is up: it fails as timed out.
    void DidTimeout();
    void CancelTimeoutTimer() { TimeoutTimer_.Cancel(); }
    std::string GetPostbackData() const;

    /// Whether only the first result of the load counts.
    virtual bool LockCallback() const = 0;
    /// Asks the mediation service for the ad.
    virtual void DidLoad() = 0;
    virtual void DidLoadSuccess() {}
    virtual void DidLoadFailed() {}
    virtual void DidShow() = 0;
    virtual void DidAdClicked() {}
    virtual void DidAdClosed([[maybe_unused]] std::optional<bool> watched) {}
    virtual void DidDispose() = 0;

    /// Calls the manager, unless that has gone.
    template <class Listener = IAdvertisementListener, class Method, class... Args>
    void Notify(Method method, Args... args) {
        if (const Handle<Listener> listener = AdvertisementListener_.template As<Listener>())
            (*listener.*method)(this, args...);
    }

    bool Used = false;
    bool Playing = false;
    ShowCallback OnShown;

private:
    bool TakeLoadResult();
    Task<> RunTimeoutTimer();

    Weak<IAdvertisementListener> AdvertisementListener_;
    bool Loading_ = false;
    bool LoadCallbackCalled_ = false;
    CancellationSource TimeoutTimer_;
    DateTimeOffset StartedLoadingTimestamp_;
    DateTimeOffset StartedShowingTimestamp_;
};

/// An ad that keeps loading and can be hidden and shown again. Its callback hears `true` for each refresh while it
/// shows.
class Banner : public Advertisement {
public:
    /// Throws InvalidOperationError for a unit with a time-out.
    Banner(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener);

    bool IsReady() const override { return Ready_; }
    void Hide();
    void Pause();
    void Resume();
    void Destroy();
    void ResetTimedOut() { TimedOut = false; }

protected:
    virtual void SdkShow() = 0;
    virtual void SdkHide() = 0;
    virtual void SdkDestroy() = 0;
    virtual void SdkDispose() = 0;

private:
    bool LockCallback() const override { return false; }
    void DidLoadSuccess() override;
    void DidLoadFailed() override { UpdateAttemptToLoad(true); }
    void DidShow() override;
    void DidDispose() override;

    bool Ready_ = false;
    bool Destroying_ = false;
    bool Paused_ = false;
};

using IAdvertisement = Advertisement;
using IAdvertisementReadOnly = Advertisement;
using IBanner = Banner;

}  // namespace Velkor::Tamsel::Plugins::Ads
