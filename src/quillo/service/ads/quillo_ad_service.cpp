/*
 * Connects the game's configuration, player and stored ad limits to the ad plug-in, and collects
 * the rewards for watched ads. Preparation runs behind an awaiter, and the plug-in's settings are
 * built in AbstractGetConfig, which needs a logged-in player and runs Setup on first use.
 * Collecting a reward goes through the server: the answer updates the player, the cooldowns where
 * they apply, and analytics. AdsCooldown_ and RepeatableAdCount_ are shared by these steps and
 * saved after each change made here.
 */
#include "quillo/service/ads/quillo_ad_service.h"

#include "base/lists.h"
#include "quillo/domain/ads/ads_cooldown.h"
#include "quillo/domain/ads/double_xp_rewarded_info.h"
#include "quillo/domain/ads/repeatable_ad_count.h"
#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/config/timed_reward_config.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/settings/settings.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/i_conversion_schema_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/model/ads/reward_collect.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/player/player_answer.h"
#include "quillo/service/settings/i_settings_service.h"
#include "tamsel/plugins/ads/mediation_sdk_manager.h"
#include "tamsel/service/i_base_application_service.h"

namespace Velkor::Quillo::Service {
namespace {

namespace Ads = Tamsel::Plugins::Ads;
using Tamsel::Service::IBaseApplicationService;

}  // namespace

// Each call puts a new awaiter in place, so calling it again after a failed start makes another
// attempt.
void QuilloAdService::PrepareQuilloAdService() {
    PrepareQuilloAdServiceAwaiter_ = Awaiter<>(Bind(this, &QuilloAdService::PrepareAndStart));
}

// Waits on the awaiter that PrepareQuilloAdService sets, so that call has to come first.
Task<ServiceResponse<>> QuilloAdService::WaitForPrepareQuilloAdServiceCallCompletion() {
    return PrepareQuilloAdServiceAwaiter_.GetOrWaitForResultOf();
}

Ads::AdServiceConfig QuilloAdService::AbstractGetConfig() {
    // A start-up that failed is run again, and a listener may register only once.
    if (!AdsCooldown_) Setup();

    // The names bind by position, so they must follow the order of the members of AdsConfig;
    // adding or moving one there means changing this line. A structured binding must name every
    // member, hence schemaUrl, which is not used here.
    const auto& [banner, interstitial, rewarded, waterfall, schemaUrl] = AdsConfig();
    return Ads::AdServiceConfig::Builder(GetService<IAccountService>()->PlayerLocal()->Id)
        .SetBannerEnabled(banner->Enabled)
        .SetBannerAdUnit(banner->AdUnit->Value)
        .SetBannerServer(banner->AdUnit->Server)
        .SetBannerWaterfall(waterfall->Enabled, waterfall->BannerThresholds)
        .SetInterstitialEnabled(interstitial->Enabled)
        .SetInterstitialAdUnit(interstitial->AdUnit->Value)
        .SetInterstitialAdUnitTimeout(interstitial->AdUnit->Timeout)
        .SetInterstitialServer(interstitial->AdUnit->Server)
        .SetInterstitialWaterfall(waterfall->Enabled, waterfall->InterstitialThresholds)
        .SetRewardedEnabled(rewarded->Enabled)
        .SetRewardedAdUnit(rewarded->AdUnit->Value)
        .SetRewardedAdUnitTimeout(rewarded->AdUnit->Timeout)
        .SetRewardedServer(rewarded->AdUnit->Server)
        .SetRewardedWaterfall(waterfall->Enabled, waterfall->RewardedThresholds)
        .Build();
}

// Runs once, as AbstractGetConfig takes a non-null AdsCooldown_ as the sign that it has been done.
void QuilloAdService::Setup() {
    GetService<IBaseApplicationService>()->RegisterPauseListener(this);
    AdMediationManager->SetHasUserConsent(true);
    ChangeSoundSettings(GetService<ISettingsService>()->Settings());

    AdsCooldown_ = LoadOrCreateDocument<Domain::AdsCooldown>();
    // The limits come from the current configuration and are applied over the stored document, so
    // a changed configuration takes effect while the rest of the document is kept.
    AdsCooldown_->SetTimeout(AdsConfig(), *Config()->TimedReward);
    SaveDocument(AdsCooldown_);

    RepeatableAdCount_ = LoadOrCreateDocument<Domain::RepeatableAdCount>();
    RepeatableAdCount_->SetMaxCount(AdsConfig());
    SaveDocument(RepeatableAdCount_);
}

// An active no-ads period switches off interstitials and banners, but AbstractAnyRewardedEnabled
// does not look at it: rewarded ads stay on offer to players who have one.
bool QuilloAdService::AbstractAnyInterstitalEnabled() const {
    return !Config()->NoAdsConfig->Active && AdsConfig().Interstital->Enabled;
}

bool QuilloAdService::AbstractAnyBannerEnabled() const {
    return !Config()->NoAdsConfig->Active && AdsConfig().Banner->Enabled;
}

// Needs both the general switch and at least one enabled placement from the list. With the switch
// on and all eight entries off, the answer is false.
bool QuilloAdService::AbstractAnyRewardedEnabled() const {
    const Domain::RewardedConfig& rewarded = *AdsConfig().Rewarded;
    const std::vector<Ref<Domain::RewardPlacementConfig>> entries{
        rewarded.TimedRewardShopCoins, rewarded.TimedRewardPlayVidas, rewarded.TimedRewardNoCoins,
        rewarded.RewardRevealAnswer,   rewarded.RewardDoubleDaily,    rewarded.RewardLadderRetry,
        rewarded.RewardDoubleMission,  rewarded.RewardCategory};
    return rewarded.Enabled && Lists::Any(entries, &Domain::RewardPlacementConfig::Enabled);
}

void QuilloAdService::ShowMediationDebugScene() {
    AdMediationManager->ShowDebugScene();
}

void QuilloAdService::ChangeSoundSettings(const Ref<Domain::Settings>& settings) {
    // The setting says whether sound is on and the plug-in wants to know whether it is muted,
    // hence the negation.
    AdMediationManager->SetMuted(!settings->IsSoundOn);
}

void QuilloAdService::TakeDown() {
    BannerManager->TakeDown();
    InterstitialManager->TakeDown();
    RewardedManager->TakeDown();
    AdMediationManager->TakeDown();
}

// A no-ads period can run out while the game is in the background. The app is then restarted,
// instead of ads being switched on in the middle of a session.
Task<> QuilloAdService::DidResume() {
    if (Config()->NoAdsConfig->DidExpire()) GetService<IBaseApplicationService>()->ResetApp();
    return CompletedTask();
}

// The type of the placement's configuration picks the route: timed placements go to
// CollectTimedReward, which also handles their cooldown, and the others are claimed by name here.
// On a failed answer neither the player nor analytics is touched.
IQuilloAdService::RewardTask QuilloAdService::CollectRewardOf(std::type_index service) {
    const Ref<Domain::RewardPlacementConfig> entry = GetRewardedPlacementConfig(service);
    if (entry.Is<Domain::TimedRewardPlacementConfig>()) co_return co_await CollectTimedReward(entry->Name);

    const auto answer = co_await ApiCaller->Call<Model::Response::RewardConfigCollect>(
        EndPoints::Reward_Collect, HttpData().AddField("name", entry->Name));
    const auto collected = ToDomainForPlayer(GetService<IAccountService>()->PlayerLocal(), answer);
    if (!collected.Ok) co_return ServiceResponse<>(collected);
    GetService<IPlayerService>()->UpdatePlayer(collected.Data->PlayerRefresh);
    TrackReward(collected.Data->PremiacaoRecebida);
    co_return {collected.Data->PremiacaoRecebida, collected};
}

// The name is taken by value because it is used again after the await, when a reference to the
// caller's string might no longer hold.
IQuilloAdService::RewardTask QuilloAdService::CollectTimedReward(std::string name) {
    const auto answer = co_await ApiCaller->Call<Model::Response::TimedRewardConfigCollect>(
        EndPoints::TimedReward_Collect, HttpData().AddField("name", name));
    const auto collected = ToDomainForPlayer(GetService<IAccountService>()->PlayerLocal(), answer);
    if (!collected.Ok) co_return ServiceResponse<>(collected);

    GetService<IPlayerService>()->UpdatePlayer(collected.Data->PlayerRefresh);
    Config()->TimedReward->Update(collected.Data);
    // The answer carries new times, so the timeouts are set before the placement's own cooldown is
    // updated. UpdateCooldown saves the whole document, which stores both changes in one write.
    AdsCooldown_->SetTimeout(AdsConfig(), *collected.Data);
    UpdateCooldown(AdsCooldown_->GetRewardedCooldown(AdsConfig(), name));
    // Raised after the player and the cooldown have been updated, so listeners that read them see
    // the new state.
    if (name == AdsConfig().Rewarded->TimedRewardShopCoins->Name) OnStoreRewardedWatched.Invoke();
    TrackReward(collected.Data->PremiacaoRecebida);
    co_return {collected.Data->PremiacaoRecebida, collected};
}

// Unlike the other rewards, this one sends the XP in question along and updates the cooldown of
// the gameplay interstitial, not that of a rewarded placement. Analytics hears only of a level-up.
IQuilloAdService::RewardTask QuilloAdService::CollectDoubleXp(Ref<Domain::DoubleXpRewardedInfo> info) {
    const auto answer = co_await ApiCaller->Call<Model::Response::RewardConfigCollect>(
        EndPoints::Reward_Collect_Double_Xp,
        HttpData().AddField("name", AdsConfig().Rewarded->RewardDoubleXp->Name).AddField("xp", info->Xp));
    const auto collected = ToDomainForPlayer(GetService<IAccountService>()->PlayerLocal(), answer);
    if (!collected.Ok) co_return ServiceResponse<>(collected);

    UpdateCooldown(AdsCooldown_->GameplayInterstitialCooldown);
    GetService<IPlayerService>()->UpdatePlayer(collected.Data->PlayerRefresh);
    TrackLevelUp(collected.Data->PremiacaoRecebida);
    co_return {collected.Data->PremiacaoRecebida, collected};
}

IQuilloAdService::RewardTask QuilloAdService::SincronizarDespesasECollectRewardOf(
    std::type_index service, std::vector<Ref<Domain::Despesa>> despesas) {
    const ServiceResponse<> synchronised =
        co_await GetService<IPlayerService>()->SincronizarDespesas(std::move(despesas));
    // If the spendings did not reach the server, the reward is not claimed, so no answer can
    // overwrite a wallet that the server does not yet know.
    if (!synchronised.Ok) co_return synchronised;
    co_return co_await CollectRewardOf(service);
}

Ref<Domain::Config> QuilloAdService::Config() const {
    return GetService<IConfigService>()->Config();
}

// The reference points into the configuration that the config service holds. Ask again after a
// co_await instead of keeping it, since the configuration may have been replaced meanwhile.
const Domain::AdsConfig& QuilloAdService::AdsConfig() const {
    return *Config()->AdsConfig;
}

// The cooldown must belong to AdsCooldown_, as that is the document saved; a change to any other
// would not be stored.
void QuilloAdService::UpdateCooldown(const Ref<Domain::Cooldown>& cooldown) const {
    cooldown->Update();
    SaveDocument(AdsCooldown_);
}

// Counts and saves at once, so the tally of category rewards survives a restart.
void QuilloAdService::AddCount() const {
    RepeatableAdCount_->CategoryRewardedCount->AddCount();
    SaveDocument(RepeatableAdCount_);
}

// Feeds the revenue of a shown ad into the device's running total, whatever the ad's format.
void QuilloAdService::OnAdShow(const Ads::Advertisement& advertisement) const {
    GetService<IConversionSchemaService>()->OnAdRevenueReceived(advertisement.AdInfo.Revenue);
}

void QuilloAdService::TrackLevelUp(const Ref<Domain::PremiacaoRecebida>& prize) const {
    // The order of the tests matters: the XP progress is read only when the prize holds a reward.
    if (prize->PossuiRecompensa() && prize->ProgressaoPremiacaoProgressaoXp->SubiuDeNivel()) {
        GetService<IQuilloAnalyticsService>()->level_up(prize);
    }
}

// Sends a separate event for each thing won. A prize of 50 coins that also raises the level gives
// level_up and one currency_received; with gems as well there would be two of the latter.
void QuilloAdService::TrackReward(const Ref<Domain::PremiacaoRecebida>& prize) const {
    constexpr auto Origin = Domain::CurrencyReceivedOrigin::Rewarded;
    const auto tracker = GetService<IQuilloAnalyticsService>();
    TrackLevelUp(prize);
    if (prize->PossuiPremiosDeCoins()) tracker->currency_received(prize->PremioDeCoins(), Origin, nullptr);
    if (prize->PossuiPremiosDeGems()) tracker->currency_received(prize->PremioDeGems(), Origin, nullptr);
}

}  // namespace Velkor::Quillo::Service
