/*
 * Turns the interface type that the plug-in asks for into a ready placement service. One setup
 * with the context and the OnAdShow callback goes by value through the banner, interstitial and
 * rewarded factories, and each fills in its own Enabled flag and any OnShown action. The first
 * service that is not null wins. The rewarded factory has to be last, because it throws for an
 * unknown type where the others return null. The configuration and the shared cooldowns must be in
 * place before a request comes in.
 */
#include "base/format.h"
#include "quillo/domain/ads/ads_cooldown.h"
#include "quillo/domain/ads/repeatable_ad_count.h"
#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/quillo_ad_service.h"
#include "quillo/service/ads/quillo_placement_services.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

// What each placement's service is built from.

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;

// Has a class of its own because its interface asks it to supply the parameters. The typeid given
// to the base is that of the same Params, so what GetParams returns passes the type check in
// CanShowOffer and Show.
class PlayVidasRewardedService : public BaseRewardedService, public IPlayVidasRewardedService {
public:
    PlayVidasRewardedService(PlacementSetup setup, Ref<RewardedPlacement> placement, Ref<PlayerLocal> player)
        : BaseRewardedService(std::move(setup), std::move(placement), typeid(Params)), Player_(std::move(player)) {}

    // Reads the bank on each call. Ask again before an offer instead of keeping old parameters,
    // since the bank may have changed.
    Ref<Params> GetParams() const override { return New<Params>(Player_->Bank->VidasInfinitas()); }

private:
    Ref<PlayerLocal> Player_;
};

/// Counts each ad it shows, before the player has watched it.
class CategoryCoinsRewardedService : public BaseRewardedService, public ICategoryCoinsRewardedService {
public:
    CategoryCoinsRewardedService(PlacementSetup setup, Ref<RewardedPlacement> placement, Action<> updateCount)
        : BaseRewardedService(std::move(setup), std::move(placement), typeid(Params)),
          UpdateCount(std::move(updateCount)) {}

    bool Show(const Ref<IFullScreenAdParams>& params, Action<bool> showCallback) override {
        // A refused show leaves here without touching the count. The offer click has been recorded
        // by then, because the base does that first.
        if (!BaseRewardedService::Show(params, std::move(showCallback))) return false;
        UpdateCount();
        return true;
    }

private:
    const Action<> UpdateCount;
};

// Interface has to be named by the caller; the placement's type then picks between the two
// overloads and so between the interstitial and the rewarded base. The typeid passed on makes the
// service reject parameters meant for another interface.
template <class Interface>
auto Make(const PlacementSetup& setup, Ref<InterstitialPlacement> placement) {
    return New<PlacementService<Interface, BaseInterstitialService>>(setup, placement,
                                                                     typeid(typename Interface::Params));
}

// A derived placement lands here too: the timed one for IShopCoinsRewardedService converts to a
// RewardedPlacement reference.
template <class Interface>
auto Make(const PlacementSetup& setup, Ref<RewardedPlacement> placement) {
    return New<PlacementService<Interface, BaseRewardedService>>(setup, placement, typeid(typename Interface::Params));
}

// Runs as OnShown, after Show has compared the parameters' type with the one the service was built
// for, and the cast relies on that. The answers count as revealed from the moment the ad starts,
// not when it has been watched.
void MarkAsRevealed(const Ref<IFullScreenAdParams>& params) {
    params.Cast<RevealAnswersRewardedParams>()->RodadaResultado->RevelarRespostas();
}

}  // namespace

// Types are compared with the interfaces, so a request must name the interface and not the class
// behind it. For ILadderInterstitialService the banner factory gives null, the interstitial one
// returns a service, and the rewarded one is not reached.
QuilloAdService::PlacementServiceRef QuilloAdService::AbstractGetPlacementService(
    const std::type_info& service, const Tamsel::Plugins::Ads::PlacementContext& context) {
    // Each factory gets a copy, so the Enabled and OnShown values set by one do not leak into the
    // next.
    const PlacementSetup setup{.Context = context, .OnShowCallback = Bind(this, &QuilloAdService::OnAdShow)};
    if (PlacementServiceRef banner = CreateBannerService(service, setup)) return banner;
    if (PlacementServiceRef interstitial = CreateInterstitialService(service, setup)) return interstitial;
    return CreateRewardedService(service, setup);
}

QuilloAdService::PlacementServiceRef QuilloAdService::CreateBannerService(const std::type_info& service,
                                                                          PlacementSetup setup) const {
    // The flag is stored in the service when it is built. A later change of configuration reaches
    // only services built after it.
    setup.Enabled = AbstractAnyBannerEnabled();
    if (service == typeid(IHomeBannerService)) return New<HomeBannerService>(setup);
    if (service == typeid(ISecretWordBannerService)) return New<SecretWordBannerService>(setup);
    if (service == typeid(IConsensusBannerService)) return New<ConsensusBannerService>(setup);
    return nullptr;
}

QuilloAdService::PlacementServiceRef QuilloAdService::CreateInterstitialService(const std::type_info& service,
                                                                                PlacementSetup setup) {
    // One cooldown object goes into all five interstitial placements and is updated when any of
    // them shows, so a ladder ad also moves the cooldown that the marathon ad looks at.
    const Ref<Cooldown> cooldown = AdsCooldown_->GameplayInterstitialCooldown;
    const Ref<InterstitalConfig> config = AdsConfig().Interstital;
    const auto named = [&](const char* name) { return New<InterstitialPlacement>(name, cooldown, config); };
    // Of the three factories only this one asks NoAdsConfig; PossuiPartidasComNoAds turns
    // interstitials off even where the general switch is on.
    setup.Enabled = AbstractAnyInterstitalEnabled() && !Config()->NoAdsConfig->PossuiPartidasComNoAds();
    // The cooldown is captured by value because the callback outlives this call. The lambda named
    // above may capture by reference, as it is used only within the call.
    setup.OnShown = Bind(this, [this, cooldown] { UpdateCooldown(cooldown); });

    // This placement also depends on the onboarding tutorial, so it cannot be built with the named
    // helper.
    if (service == typeid(IGameplayInterstitialService)) {
        const auto onboarding = GetService<ITutorialService>()->OnboardingTutorial();
        return Make<IGameplayInterstitialService>(setup,
                                                  New<GameplayInterstitialPlacement>(cooldown, config, onboarding));
    }
    if (service == typeid(ILadderInterstitialService)) return Make<ILadderInterstitialService>(setup, named("pos_acd"));
    if (service == typeid(IMarathonInterstitialService))
        return Make<IMarathonInterstitialService>(setup, named("pos_mtn"));
    if (service == typeid(ISecretWordInterstitialService))
        return Make<ISecretWordInterstitialService>(setup, named("pos_sw"));
    if (service == typeid(IConsensusInterstitialService))
        return Make<IConsensusInterstitialService>(setup, named("pos_cns"));
    return nullptr;
}

QuilloAdService::PlacementServiceRef QuilloAdService::CreateRewardedService(const std::type_info& service,
                                                                            PlacementSetup setup) {
    // Throws for an unknown service, so everything below can count on one of the ten types in that
    // table.
    const Ref<RewardPlacementConfig> entry = GetRewardedPlacementConfig(service);
    const Ref<PlayerLocal> player = GetService<IAccountService>()->PlayerLocal();
    const auto named = [&](const char* name) { return New<RewardedPlacement>(name, entry); };
    // Timed placements each bring their own cooldown, so coins and nocoins wait independently of
    // each other, unlike the interstitials.
    const auto timed = [&](const char* name, const Ref<Cooldown>& cooldown) {
        return New<TimedRewardedPlacement>(name, cooldown, entry);
    };
    // Both the switch for all rewarded ads and the placement's own must be on. With Rewarded
    // enabled and the entry disabled, a service is still returned, but it refuses every offer.
    setup.Enabled = AdsConfig().Rewarded->Enabled && entry->Enabled;

    if (service == typeid(IDoubleDailyRewardedService))
        return Make<IDoubleDailyRewardedService>(setup, named("dbl_dly"));
    if (service == typeid(IDoubleMissionRewardedService))
        return Make<IDoubleMissionRewardedService>(setup, named("dbl_msn"));
    if (service == typeid(ILadderRetryRewardedService))
        return Make<ILadderRetryRewardedService>(setup, named("acd_rty"));
    if (service == typeid(IMarathonContinueRewardedService))
        return Make<IMarathonContinueRewardedService>(setup, named("mrt_ctn"));
    if (service == typeid(IShopCoinsRewardedService)) {
        return Make<IShopCoinsRewardedService>(setup, timed("coins", AdsCooldown_->ShopCoinsRewardedCooldown));
    }
    if (service == typeid(INoCoinsRewardedService)) {
        return Make<INoCoinsRewardedService>(setup, timed("nocoins", AdsCooldown_->NoCoinsRewardedCooldown));
    }
    if (service == typeid(IPlayVidasRewardedService)) {
        const auto placement = New<PlayVidasRewardedPlacement>(AdsCooldown_->PlayVidasRewardedCooldown, entry,
                                                               player->Bank, Config()->GlobalConfig->VidasConfig);
        return New<PlayVidasRewardedService>(setup, placement, player);
    }
    if (service == typeid(IRevealAnswersRewardedService)) {
        // Must be set before Make, which copies the setup into the service.
        setup.OnShown = &MarkAsRevealed;
        return Make<IRevealAnswersRewardedService>(setup, New<RevealAnswersRewardedPlacement>(entry));
    }
    if (service == typeid(ICategoryCoinsRewardedService)) {
        // The placement gets the count to judge by, and the service gets AddCount to call after
        // each ad that starts.
        const auto placement = New<CategoryCoinsRewardedPlacement>(RepeatableAdCount_->CategoryRewardedCount, entry);
        return New<CategoryCoinsRewardedService>(setup, placement, Bind(this, &QuilloAdService::AddCount));
    }
    // No type check is left to do: the lookup above let ten types through and nine have returned
    // by now. A new entry in the lookup table needs its own branch above this line, or it would be
    // built as a double XP service.
    const Ref<Feature> feature = GetService<IFeatureService>()->GetFeature(FeatureType::RewardedDoubleXp);
    return Make<IDoubleXpRewardedService>(
        setup, New<DoubleXpRewardedPlacement>(entry, Config()->XpRoadConfig, feature, player));
}

Ref<RewardPlacementConfig> QuilloAdService::GetRewardedPlacementConfig(std::type_index service) const {
    const RewardedConfig& rewarded = *AdsConfig().Rewarded;
    // Built anew on each call, so the entries come from the configuration as it is now.
    const OrderedMap<std::type_index, Ref<RewardPlacementConfig>> entries{
        {typeid(IShopCoinsRewardedService), rewarded.TimedRewardShopCoins},
        {typeid(IPlayVidasRewardedService), rewarded.TimedRewardPlayVidas},
        {typeid(IRevealAnswersRewardedService), rewarded.RewardRevealAnswer},
        {typeid(IDoubleDailyRewardedService), rewarded.RewardDoubleDaily},
        {typeid(ILadderRetryRewardedService), rewarded.RewardLadderRetry},
        {typeid(IMarathonContinueRewardedService), rewarded.RewardMarathonContinue},
        {typeid(INoCoinsRewardedService), rewarded.TimedRewardNoCoins},
        {typeid(IDoubleMissionRewardedService), rewarded.RewardDoubleMission},
        {typeid(ICategoryCoinsRewardedService), rewarded.RewardCategory},
        {typeid(IDoubleXpRewardedService), rewarded.RewardDoubleXp},
    };
    if (const auto* entry = entries.Find(service)) return *entry;
    // The name in the message is the one the compiler gives the type, which is mangled under GCC
    // and Clang.
    throw InvalidOperationError(Strings::Format("Placement Type '{0}' not supported", service.name()));
}

}  // namespace Velkor::Quillo::Service
