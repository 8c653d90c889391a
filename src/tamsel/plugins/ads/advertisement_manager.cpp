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

AdvertisementManager::AdvertisementManager(Ads::AdType adType, Context context)
    : AdType(adType), Context_(std::move(context)) {
    if (adType == Ads::AdType::Unknown) throw InvalidOperationError("Invalid AdType");
    const PlayerWaterfallRepository stored(Context_.DatabaseManager->CreateSession());
    PlayerWaterfall_ = stored.FirstOrDefault(PlayerWaterfall::GetGuid(adType));
    if (!PlayerWaterfall_) PlayerWaterfall_ = New<PlayerWaterfall>(adType);
}

AdUnit AdvertisementManager::CreateAdUnit(const AdTypeConfig& config) const {
    return {AdType, config.AdUnit(), config.Timeout(), config.Server(), config.Settings()};
}

void AdvertisementManager::Setup(AdUnit adUnit, const AdTypeConfig& adTypeConfig,
                                 Ref<AdAnalyticsService> cascataAnalytics,
                                 Weak<IAdvertisementManagerListener> listener) {
    if (adUnit.Type != AdType) throw InvalidOperationError("Invalid AdUnit.AdType");
    TakenDown_ = false;
    Enabled_ = adTypeConfig.Enabled;
    WaterfallEnabled_ = adTypeConfig.WaterfallEnabled;
    AdUnit_ = std::move(adUnit);
    AdvertisementAnalytics = std::move(cascataAnalytics);
    ManagerListener_ = std::move(listener);
    PlayerWaterfall_->Init(adTypeConfig);
    PublishKeywords();
    Load();
}

Task<> AdvertisementManager::Load() {
    if (!Enabled_ || TakenDown_ || IsReady() || IsPlaying() || IsLoading()) co_return;
    DisposeAdvertisement();
    const int seconds = RetryDelay[std::min<std::size_t>(RetryCount_++, RetryDelay.size() - 1)];
    if (seconds > 0) co_await Threading::VTask::WaitRealtime(TimeSpan::FromSeconds(seconds));
    RunOnMainThread(Bind(this, &AdvertisementManager::ForceLoad));
}

void AdvertisementManager::ForceLoad() {
    if (!Enabled_ || TakenDown_ || IsLoading() || IsReady() || IsPlaying()) return;
    DisposeAdvertisement();
    Current = Context_.Factory.Create(AdUnit_, this);
    if (ManagerListener_) ManagerListener_->OnAdvertisementCreated(Current);
    AdvertisementAnalytics->TrackAdvertisement(AdvertisementSteps::RequestStart, *Current);
    Current->Load();
    AdvertisementAnalytics->TrackAdvertisement(AdvertisementSteps::RequestAdUnit, *Current);
}

void AdvertisementManager::NoAds() {
    Enabled_ = false;
    DisposeAdvertisement();
}

void AdvertisementManager::TakeDown() {
    TakenDown_ = true;
    DisposeAdvertisement();
}

void AdvertisementManager::DisposeAdvertisement() {
    if (const Ref<Advertisement> advertisement = std::exchange(Current, nullptr)) advertisement->Dispose();
}

bool AdvertisementManager::BaseShow(const std::string& placementName, Advertisement::ShowCallback callback) {
    AdvertisementAnalytics->TrackAdvertisementShowCount(AdType, false);
    if (!Current) {
        AdvertisementAnalytics->TrackAdvertisementShowFailedNull(AdType);
        return false;
    }
    if (!Current->IsReady()) {
        AdvertisementAnalytics->TrackAdvertisement(AdvertisementSteps::ShowNotReady, *Current);
        return false;
    }
    AdvertisementAnalytics->TrackAdvertisementShow(*Current);
    Current->Show(placementName, std::move(callback));
    return true;
}

bool AdvertisementManager::AcceptsLoadResult(const char* callback, const Ref<Advertisement>& advertisement) const {
    // A result that was already queued must not write to the store of a run that is over.
    if (TakenDown_) return false;
    if (advertisement == Current) return true;
    throw InvalidOperationError(Strings::Format("{0} Callback with different advertisement '{1}' than ours '{2}'",
                                                callback, advertisement->RequestId,
                                                Current ? Current->RequestId.ToString() : ""));
}

void AdvertisementManager::OnAdLoaded(const Ref<Advertisement>& advertisement) {
    RunOnMainThread(Bind(this, [this, advertisement] {
        if (!AcceptsLoadResult("OnAdLoaded", advertisement)) return;
        RetryCount_ = 0;
        const PlayerWaterfallUpdateResult result = PlayerWaterfall_->Update(advertisement->AdInfo.Revenue);
        SaveWaterfall();
        AdvertisementAnalytics->TrackAdvertisementRequestAdUnitSuccess(*advertisement, result);
        AbstractAdLoaded(*advertisement);
    }));
}

void AdvertisementManager::OnAdFailedToLoad(const Ref<Advertisement>& advertisement) {
    RunOnMainThread(Bind(this, [this, advertisement] {
        using namespace AdvertisementSteps;
        if (!AcceptsLoadResult("OnAdFailedToLoad", advertisement)) return;
        AdvertisementAnalytics->TrackAdvertisement(advertisement->TimedOut ? RequestAdUnitTimeout : RequestAdUnitFailed,
                                                   *advertisement);
        PlayerWaterfall_->UpdateOnNoFill();
        SaveWaterfall();
        AbstractAdFailedToLoad(*advertisement);
    }));
}

void AdvertisementManager::OnAdClosed(const Ref<Advertisement>& advertisement, bool failedToShow) {
    RunOnMainThread(Bind(this, [this, advertisement, failedToShow] {
        if (failedToShow) {
            AdvertisementAnalytics->TrackAdvertisementShowSdkFailed(*advertisement);
        } else {
            AdvertisementAnalytics->TrackAdvertisement(AdvertisementSteps::Closed, *advertisement);
        }
        Load();
    }));
}

void AdvertisementManager::OnAdRevenuePaid(const Ref<Advertisement>& advertisement) {
    RunOnMainThread(
        Bind(this, [this, advertisement] { AdvertisementAnalytics->TrackAdvertisementRevenuePaid(*advertisement); }));
}

void AdvertisementManager::OnAdClicked(const Ref<Advertisement>& advertisement) {
    TrackLater(AdvertisementSteps::Clicked, advertisement);
}

void AdvertisementManager::OnAdOpened(const Ref<Advertisement>& advertisement) {
    TrackLater(AdvertisementSteps::ShowSdk, advertisement);
}

void AdvertisementManager::OnRewardedRewardedReceived(const Ref<Advertisement>& rewarded) {
    TrackLater(AdvertisementSteps::CascataRewarded, rewarded);
}

void AdvertisementManager::TrackLater(AdStep step, const Ref<Advertisement>& advertisement) {
    RunOnMainThread(
        Bind(this, [this, step, advertisement] { AdvertisementAnalytics->TrackAdvertisement(step, *advertisement); }));
}

void AdvertisementManager::PublishKeywords() const {
    Ref<WaterfallKeywords> keywords = WaterfallKeywordsRepository(Context_.DatabaseManager->CreateSession()).Get();
    if (!keywords) keywords = New<WaterfallKeywords>();
    if (WaterfallEnabled_) {
        keywords->UpdateKeyword(PlayerWaterfall_->GetKeyword());
    } else {
        keywords->ResetKeywords();
    }
    Context_.MediationManager->UpdateWaterfallKeywords(keywords->Keywords);
    Save(*Context_.DatabaseManager, keywords);
}

void AdvertisementManager::SaveWaterfall() const {
    PublishKeywords();
    Save(*Context_.DatabaseManager, PlayerWaterfall_);
}

bool InterstitialManager::Show(const std::string& placementName, Action<bool> callback) {
    return BaseShow(placementName, [callback](bool failedToShow, std::optional<bool> watched) {
        if (watched) throw InvalidOperationError("Interstitial foi chamado com parâmetro");
        callback(failedToShow);
    });
}

bool RewardedManager::Show(const std::string& placementName, Action<bool, bool> callback) {
    return BaseShow(placementName, [callback](bool failedToShow, std::optional<bool> watched) {
        if (!watched) throw InvalidOperationError("Rewarded foi chamado sem parâmetro");
        callback(failedToShow, *watched);
    });
}

bool BannerManager::Show(const std::string& placementName, Action<bool> callback) {
    return BaseShow(placementName, [callback](bool refresh, std::optional<bool>) { callback(refresh); });
}

void BannerManager::AbstractAdLoaded(const Advertisement& advertisement) {
    if (advertisement.AttemptToLoad)
        AdvertisementAnalytics->TrackAdvertisement(AdvertisementSteps::RequestAdUnit, advertisement);
    if (!advertisement.IsPlaying()) return;
    AdvertisementAnalytics->TrackAdvertisementShowCount(AdType, true);
    AdvertisementAnalytics->TrackAdvertisementShow(advertisement);
}

void BannerManager::AbstractAdFailedToLoad(const Advertisement& advertisement) {
    if (!advertisement.AttemptToLoad) return AdvertisementManager::AbstractAdFailedToLoad(advertisement);
    // From its first result on, the mediation service retries a banner by itself.
    AdvertisementAnalytics->TrackAdvertisement(AdvertisementSteps::RequestAdUnit, advertisement);
    AdvertisementAnalytics->TrackAdvertisement(AdvertisementSteps::RequestAdUnitFailed, advertisement);
}

void BannerManager::WithBanner(void (Banner::*operation)()) {
    if (const Ref<Banner> banner = Current.Cast<Banner>()) (*banner.*operation)();
}

}  // namespace Velkor::Tamsel::Plugins::Ads
