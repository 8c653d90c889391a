/*
 * Keeps an ad of one type loaded, shows it on request and reports the steps to analytics. Setup
 * starts the cycle: Load waits out a retry delay, ForceLoad creates the advertisement, and its
 * reports come back through listener methods that move to the main thread before touching state. A
 * load result updates the player's waterfall, whose keyword goes to the mediation service and the
 * store; a close leads to the next Load. The subclasses pick the kind of advertisement and adapt
 * the show callback. Setup must come before a show, since it supplies the analytics.
 */
#include "tamsel/plugins/ads/advertisement_manager.h"

#include "base/format.h"
#include "tamsel/data_mapper/repository.h"
#include "tamsel/plugins/ads/mediation_sdk_manager.h"
#include "tamsel/threading/thread_context.h"
#include "tamsel/threading/v_task.h"

namespace Velkor::Tamsel::Plugins::Ads {
namespace {

using Threading::ThreadContext::RunOnMainThread;
using WaterfallKeywordsRepository = DataMapper::SingleDocumentRepository<WaterfallKeywords>;

/// In seconds, by the number of loads that have failed in a row.
constexpr std::array RetryDelay{0, 3, 6, 12, 24};

struct PlayerWaterfallRepository : DataMapper::BaseRepository<PlayerWaterfall> {
    using BaseRepository::BaseRepository;

    // Null when nothing is stored under the id; the manager's constructor relies on that.
    Ref<PlayerWaterfall> FirstOrDefault(const Guid& id) const {
        return Repository.FirstOrDefault([id](const PlayerWaterfall& waterfall) { return waterfall.Id == id; });
    }
};

void Save(const DataMapper::DatabaseManager& store, const Ref<DataMapper::IRoot>& document) {
    const Ref<DataMapper::Session> session = store.CreateSession();
    session->Save(document);
    session->Complete();
}

}  // namespace

AdvertisementManager::AdvertisementManager(Ads::AdType adType, Ref<IInternalAdvertisementFactory> advertisementFactory,
                                           Ref<DataMapper::DatabaseManager> databaseManager,
                                           Ref<MediationSdkManager> mediationManager)
    : AdType(adType),
      AdvertisementFactory(std::move(advertisementFactory)),
      DatabaseManager_(std::move(databaseManager)),
      MediationManager_(std::move(mediationManager)) {
    if (adType == Ads::AdType::Unknown) throw InvalidOperationError("Invalid AdType");
    const PlayerWaterfallRepository stored(DatabaseManager_->CreateSession());
    // The id is derived from the ad type, so each type finds its own waterfall in the store. When
    // there is none, a fresh one is made here and is not yet saved.
    PlayerWaterfall_ = stored.FirstOrDefault(PlayerWaterfall::GetGuid(adType));
    if (!PlayerWaterfall_) PlayerWaterfall_ = New<PlayerWaterfall>(adType);
}

AdUnit AdvertisementManager::CreateAdUnit(std::string adUnit, std::string server, TimeSpan timeout,
                                          const AdUnitSettings& settings) const {
    return AdvertisementFactory->AdUnit.Create(AdType, std::move(adUnit), timeout, std::move(server), settings);
}

void AdvertisementManager::Setup(AdUnit adUnit, const AdTypeConfig& adTypeConfig,
                                 Ref<IAdvertisementAnalytics> cascataAnalytics,
                                 Weak<IAdvertisementManagerListener> listener) {
    // Checked before anything changes, so a refused unit leaves the manager as it was.
    if (adUnit.Type != AdType) throw InvalidOperationError("Invalid AdUnit.AdType");
    TakenDown_ = false;
    Enabled_ = adTypeConfig.Enabled();
    AdTypeConfig_ = adTypeConfig;
    AdUnit_ = std::move(adUnit);
    AdvertisementAnalytics = std::move(cascataAnalytics);
    ManagerListener_ = std::move(listener);
    // PublishKeywords reads both AdTypeConfig_ and the waterfall's keyword, so the configuration
    // is stored and Init has run before it. Load comes last because it needs the unit, the
    // analytics and the listener.
    PlayerWaterfall_->Init(adTypeConfig);
    PublishKeywords();
    Load();
}

Task<> AdvertisementManager::Load() {
    if (!Enabled_ || TakenDown_ || IsReady() || IsPlaying() || IsLoading()) co_return;
    DisposeAdvertisement();
    // The count picks the delay and then goes up; past the end the last entry repeats. From 0,
    // successive loads wait 0, 3, 6, 12, 24 and then 24 seconds each time, until a successful load
    // sets it back.
    const int seconds = RetryDelay[std::min<std::size_t>(RetryCount_++, RetryDelay.size() - 1)];
    if (seconds > 0) co_await Threading::VTask::WaitRealtime(TimeSpan::FromSeconds(seconds));
    // ForceLoad repeats the checks, because the state may have changed during the wait.
    RunOnMainThread(Bind(this, &AdvertisementManager::ForceLoad));
}

void AdvertisementManager::ForceLoad() {
    // A load that was waiting for its delay when the plug-in was taken down must not create an advertisement that
    // nobody disposes of, and that would report into services already shut down.
    if (!Enabled_ || TakenDown_ || IsLoading() || IsReady() || IsPlaying()) return;
    DisposeAdvertisement();
    // The field is set before loading starts, because AcceptsLoadResult throws for a result that
    // comes from another advertisement.
    Advertisement = AbstractCreateAdvertise(AdUnit_);
    if (ManagerListener_) ManagerListener_->OnAdvertisementCreated(Advertisement);
    AdvertisementAnalytics->TrackAdvertisementRequestStart(*Advertisement);
    Advertisement->Load();
    AdvertisementAnalytics->TrackAdvertisementRequestAdUnit(*Advertisement);
}

void AdvertisementManager::NoAds() {
    // Cleared before disposal: a banner reports its close while being disposed, and the Load that
    // follows must find loading switched off.
    Enabled_ = false;
    DisposeAdvertisement();
}

void AdvertisementManager::TakeDown() {
    // Set first for the same reason as in NoAds; it also makes AcceptsLoadResult drop load results
    // still in the queue. Setup clears it again.
    TakenDown_ = true;
    DisposeAdvertisement();
}

void AdvertisementManager::DisposeAdvertisement() {
    // The field is emptied before Dispose runs, so calls back into the manager do not find an
    // advertisement that is going away. The local reference keeps it alive meanwhile.
    if (const Ref<Ads::Advertisement> advertisement = std::exchange(Advertisement, nullptr)) advertisement->Dispose();
}

// False means nothing was shown and the callback will not be called. True means only that the
// advertisement took the request; a failure to show is told through the callback. The count is
// sent before the checks, so refused attempts are included.
bool AdvertisementManager::BaseShow(const std::string& placementName, Ads::Advertisement::ShowCallback callback) {
    AdvertisementAnalytics->TrackAdvertisementShowCount(AdType, false);
    if (!Advertisement) {
        AdvertisementAnalytics->TrackAdvertisementShowFailedNull(AdType);
        return false;
    }
    if (!Advertisement->IsReady()) {
        AdvertisementAnalytics->TrackAdvertisementShowNotReady(*Advertisement);
        return false;
    }
    AdvertisementAnalytics->TrackAdvertisementShow(*Advertisement);
    Advertisement->Show(placementName, std::move(callback));
    return true;
}

// Tests for take-down before comparing, because TakeDown has emptied Advertisement and a late
// result would otherwise throw as a mismatch.
bool AdvertisementManager::AcceptsLoadResult(const char* callback, const Ref<Ads::Advertisement>& advertisement) const {
    // A result that was already queued must not write to the store of a run that is over.
    if (TakenDown_) return false;
    if (advertisement == Advertisement) return true;
    const std::string ours = Advertisement ? Advertisement->RequestId.ToString() : "";
    throw InvalidOperationError(Strings::Format(std::string(callback) + " Callback with different advertisement '{0}' ",
                                                advertisement->RequestId) +
                                Strings::Format("than ours '{0}'", ours));
}

// A null advertisement stands for a no-fill. Keywords are published after the update, so the
// mediation service gets the new one.
PlayerWaterfallUpdateResult AdvertisementManager::UpdatePlayerWaterfall(const Ref<Ads::Advertisement>& advertisement) {
    const PlayerWaterfallUpdateResult result =
        advertisement ? PlayerWaterfall_->Update(advertisement->AdInfo.Revenue) : PlayerWaterfall_->UpdateOnNoFill();
    PublishKeywords();
    Save(*DatabaseManager_, PlayerWaterfall_);
    return result;
}

void AdvertisementManager::OnAdLoaded(const Ref<Ads::Advertisement>& advertisement) {
    // The lambda holds its own reference, so the advertisement outlives a wait in the queue. The
    // check is made inside it, since a take-down may come in between.
    RunOnMainThread(Bind(this, [this, advertisement] {
        if (!AcceptsLoadResult("OnAdLoaded Callback with different advertisement '{0}' ", advertisement)) return;
        RetryCount_ = 0;
        const PlayerWaterfallUpdateResult result = UpdatePlayerWaterfall(advertisement);
        AdvertisementAnalytics->TrackAdvertisementRequestAdUnitSuccess(*advertisement, result);
        AbstractAdLoaded(*advertisement);
    }));
}

// The retry count is not reset here, so failures in a row wait longer before the next load.
void AdvertisementManager::OnAdFailedToLoad(const Ref<Ads::Advertisement>& advertisement) {
    RunOnMainThread(Bind(this, [this, advertisement] {
        if (!AcceptsLoadResult("OnAdFailedToLoad Callback with different advertisement '{0}' ", advertisement)) return;
        if (advertisement->TimedOut) {
            AdvertisementAnalytics->TrackAdvertisementRequestAdUnitTimeout(*advertisement);
        } else {
            AdvertisementAnalytics->TrackAdvertisementRequestAdUnitFailed(*advertisement);
        }
        // A load that failed or timed out counts as a no-fill.
        UpdatePlayerWaterfallWithNoFill();
        // Comes last because a banner may call Load here, which disposes of the advertisement
        // tracked above.
        AbstractAdFailedToLoad(*advertisement);
    }));
}

void AdvertisementManager::OnAdClosed(const Ref<Ads::Advertisement>& advertisement, bool failedToShow,
                                      const std::string& error) {
    // The error is copied because the caller's string may be gone when the lambda runs. There is
    // no match check as for load results: a banner closed by its disposal is no longer the one
    // held in Advertisement.
    RunOnMainThread(Bind(this, [this, advertisement, failedToShow, error] {
        if (failedToShow) {
            AdvertisementAnalytics->TrackAdvertisementShowSdkFailed(*advertisement, error);
        } else {
            AdvertisementAnalytics->TrackAdvertisementClosed(*advertisement);
        }
        Load();
    }));
}

void AdvertisementManager::OnAdRevenuePaid(const Ref<Ads::Advertisement>& advertisement) {
    RunOnMainThread(
        Bind(this, [this, advertisement] { AdvertisementAnalytics->TrackAdvertisementRevenuePaid(*advertisement); }));
}

void AdvertisementManager::OnAdClicked(const Ref<Ads::Advertisement>& advertisement) {
    RunOnMainThread(
        Bind(this, [this, advertisement] { AdvertisementAnalytics->TrackAdvertisementClicked(*advertisement); }));
}

// Marks that the ad has opened, where the event sent by BaseShow marks the request to show it.
void AdvertisementManager::OnAdOpened(const Ref<Ads::Advertisement>& advertisement) {
    RunOnMainThread(
        Bind(this, [this, advertisement] { AdvertisementAnalytics->TrackAdvertisementShowSdk(*advertisement); }));
}

void AdvertisementManager::PublishKeywords() const {
    // Read afresh each time: the lookup names no ad type, so managers on the same store share this
    // document, and a copy kept here could overwrite what another has saved.
    Ref<WaterfallKeywords> keywords = WaterfallKeywordsRepository(DatabaseManager_->CreateSession()).Get();
    if (!keywords) keywords = New<WaterfallKeywords>();
    if (AdTypeConfig_.WaterfallEnabled()) {
        keywords->UpdateKeyword(PlayerWaterfall_->GetKeyword());
    } else {
        keywords->ResetKeywords();
    }
    MediationManager_->UpdateWaterfallKeywords(keywords->Keywords);
    Save(*DatabaseManager_, keywords);
}

InterstitialManager::InterstitialManager(Ref<IInternalAdvertisementFactory> advertisementFactory,
                                         Ref<DataMapper::DatabaseManager> databaseManager,
                                         Ref<MediationSdkManager> mediationManager)
    : AdvertisementManager(Ads::AdType::Inter, std::move(advertisementFactory), std::move(databaseManager),
                           std::move(mediationManager)) {}

Ref<Advertisement> InterstitialManager::AbstractCreateAdvertise(const AdUnit& adUnit) {
    // The factory takes a weak reference, so the advertisement held by the manager does not hold
    // the manager in turn.
    return AdvertisementFactory->Interstitial.Create(adUnit, this);
}

bool InterstitialManager::Show(const std::string& placementName, Action<bool> callback) {
    return BaseShow(placementName, [callback](bool failedToShow, std::optional<bool> watched) {
        // Only a rewarded ad reports whether it was watched. A value here throws before the
        // caller's callback runs.
        if (watched) throw InvalidOperationError("Interstitial foi chamado com parâmetro");
        callback(failedToShow);
    });
}

RewardedManager::RewardedManager(Ref<IInternalAdvertisementFactory> advertisementFactory,
                                 Ref<DataMapper::DatabaseManager> databaseManager,
                                 Ref<MediationSdkManager> mediationManager)
    : AdvertisementManager(Ads::AdType::Rwd, std::move(advertisementFactory), std::move(databaseManager),
                           std::move(mediationManager)) {}

Ref<Advertisement> RewardedManager::AbstractCreateAdvertise(const AdUnit& adUnit) {
    return AdvertisementFactory->Rewarded.Create(adUnit, this);
}

bool RewardedManager::Show(const std::string& placementName, Action<bool, bool> callback) {
    return BaseShow(placementName, [callback](bool failedToShow, std::optional<bool> watched) {
        // The caller's callback needs a definite answer on whether the ad was watched, so a
        // missing one throws instead of passing as false.
        if (!watched) throw InvalidOperationError("Rewarded foi chamado sem parâmetro");
        callback(failedToShow, *watched);
    });
}

void RewardedManager::OnRewardedRewardedReceived(const Ref<Ads::Advertisement>& rewarded) {
    // Only tracks the reward; the caller of Show learns the outcome through the watched flag.
    RunOnMainThread(Bind(this, [this, rewarded] { AdvertisementAnalytics->TrackCascataRewarded(*rewarded); }));
}

BannerManager::BannerManager(Ref<IInternalAdvertisementFactory> advertisementFactory,
                             Ref<DataMapper::DatabaseManager> databaseManager,
                             Ref<MediationSdkManager> mediationManager)
    : AdvertisementManager(Ads::AdType::Banner, std::move(advertisementFactory), std::move(databaseManager),
                           std::move(mediationManager)) {}

Ref<Advertisement> BannerManager::AbstractCreateAdvertise(const AdUnit& adUnit) {
    return AdvertisementFactory->Banner.Create(adUnit, this);
}

bool BannerManager::Show(const std::string& placementName, Action<bool> callback) {
    // For a banner the first value marks a refresh, not a failure: false when it goes up, true for
    // each reload while it shows, and false once more when it is closed.
    return BaseShow(placementName, [callback](bool refresh, std::optional<bool>) { callback(refresh); });
}

void BannerManager::AbstractAdLoaded(const Ads::Advertisement& advertisement) {
    // A refresh does not pass through ForceLoad, so its request is tracked here, once the result
    // is in.
    if (advertisement.AttemptToLoad) AdvertisementAnalytics->TrackAdvertisementRequestAdUnit(advertisement);
    if (!advertisement.IsPlaying()) return;
    // A load under a visible banner counts as another show, marked true, where BaseShow passes
    // false.
    AdvertisementAnalytics->TrackAdvertisementShowCount(AdType, true);
    AdvertisementAnalytics->TrackAdvertisementShow(advertisement);
}

void BannerManager::AbstractAdFailedToLoad(const Ads::Advertisement& advertisement) {
    if (!advertisement.AttemptToLoad) {
        // Until AttemptToLoad is set, retrying is the manager's job, with its growing delay.
        Load();
        return;
    }
    // From its first result on, the mediation service retries a banner by itself.
    AdvertisementAnalytics->TrackAdvertisementRequestAdUnit(advertisement);
    AdvertisementAnalytics->TrackAdvertisementRequestAdUnitFailed(advertisement);
}

void BannerManager::WithBanner(void (Banner::*operation)()) {
    // Does nothing when no banner is held. The local reference keeps the banner alive through the
    // operation, as Destroy reports a close that can lead to its own disposal.
    if (const Ref<Banner> banner = Advertisement.Cast<Banner>()) (*banner.*operation)();
}

}  // namespace Velkor::Tamsel::Plugins::Ads
