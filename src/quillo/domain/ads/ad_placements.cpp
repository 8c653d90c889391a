/*
 * Decides whether an ad placement may show at a given moment. Each overriding ShouldShow joins its
 * own conditions to those of its base class, so a rewarded placement needs its configuration
 * enabled, and an interstitial also needs a finished cool-down and a match without a watched ad.
 * The caller describes the moment in a parameter object, which some rules cast to the type that
 * belongs to their placement. The rules themselves neither restart a cool-down nor add to a count.
 */
#include "quillo/domain/ads/ad_placements.h"

#include "base/lists.h"
#include "quillo/domain/ads/cooldown.h"
#include "quillo/domain/ads/repeatable_ad_count.h"
#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/vidas_config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/marathon/marathon_partida_resultado.h"
#include "quillo/domain/partida/resposta.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"

namespace Velkor::Quillo::Domain {
namespace {

// The comparison with this limit is strict: three matches played are not enough, four are.
constexpr int MatchesBeforeCategoryCoins = 3;

// A row without a player's answer counts as Unknown, so it does not qualify by itself, and neither
// does a fully right one.
bool CouldBeBetter(const Ref<CategoriaResposta>& row) {
    const Resultado verdict = row->RespostaPlayer ? row->RespostaPlayer->Resultado : Resultado::Unknown;
    return verdict == Resultado::Errado || verdict == Resultado::MeioCerto;
}

// As gives an empty Ref when the parameters are of another type, so each kind of match is tried in
// turn. The first test covers all types derived from RodadaResultadoParams; parameters that carry
// no result end at false and block nothing.
bool WatchedAdInMatch(const Ref<IFullScreenAdParams>& params) {
    if (const auto round = params.As<RodadaResultadoParams>()) return round->RodadaResultado->RevelouRespostas;
    if (const auto marathon = params.As<MarathonInterstitialParams>()) return marathon->Resultado->AssistiuRewarded;
    return false;
}

}  // namespace

RewardedPlacement::RewardedPlacement(std::string name, Ref<RewardPlacementConfig> rewardPlacementConfig)
    : Name_(std::move(name)), Config_(NotNull(std::move(rewardPlacementConfig), "rewardPlacementConfig")) {}

bool RewardedPlacement::ShouldShow(const Ref<IFullScreenAdParams>&) const {
    return Config_->Enabled;
}

TimedRewardedPlacement::TimedRewardedPlacement(std::string name, Ref<Cooldown> cooldown,
                                               Ref<RewardPlacementConfig> rewardPlacementConfig)
    : RewardedPlacement(std::move(name), std::move(rewardPlacementConfig)),
      Cooldown_(NotNull(std::move(cooldown), "cooldown")) {}

// The parameters are only handed on; the time-out is the one condition added to the configuration
// switch.
bool TimedRewardedPlacement::ShouldShow(const Ref<IFullScreenAdParams>& params) const {
    return RewardedPlacement::ShouldShow(params) && Cooldown_->Finished();
}

PlayVidasRewardedPlacement::PlayVidasRewardedPlacement(Ref<Cooldown> cooldown,
                                                       Ref<RewardPlacementConfig> rewardPlacementConfig,
                                                       Ref<PlayerBank> playerBank, Ref<VidasConfig> vidasConfig)
    : TimedRewardedPlacement("vda", std::move(cooldown), std::move(rewardPlacementConfig)),
      PlayerBank_(NotNull(std::move(playerBank), "playerBank")),
      VidasConfig_(NotNull(std::move(vidasConfig), "vidasConfig")) {}

// The cast comes after the configuration and the cool-down, so the parameters are looked at only
// when both allow the ad. The limit is exclusive: with a Maximo of 5, a player with 4 lives gets
// the offer and one with 5 does not.
bool PlayVidasRewardedPlacement::ShouldShow(const Ref<IFullScreenAdParams>& params) const {
    return TimedRewardedPlacement::ShouldShow(params) && !params.Cast<PlayVidasRewardedParams>()->VidasInfinitas &&
           PlayerBank_->Vidas() < VidasConfig_->Maximo;
}

// The configuration is checked here under this constructor's own parameter name, before the base
// class checks it under another.
CategoryCoinsRewardedPlacement::CategoryCoinsRewardedPlacement(Ref<Count> count,
                                                               Ref<RewardPlacementConfig> rewardPlacement)
    : RewardedPlacement("rwd_coins_cat", NotNull(std::move(rewardPlacement), "rewardPlacement")),
      Count_(NotNull(std::move(count), "count")) {}

// PodeMostrar can change the counter, as it opens a new day's window when the old one is over. It
// stands after the configuration test, so a disabled placement leaves the counter alone.
bool CategoryCoinsRewardedPlacement::ShouldShow(const Ref<IFullScreenAdParams>& params) const {
    return RewardedPlacement::ShouldShow(params) && Count_->PodeMostrar() &&
           params.Cast<CategoryCoinsRewardedParams>()->PartidasJogadas > MatchesBeforeCategoryCoins;
}

RevealAnswersRewardedPlacement::RevealAnswersRewardedPlacement(Ref<RewardPlacementConfig> rewardPlacementConfig)
    : RewardedPlacement("rvl_asw", std::move(rewardPlacementConfig)) {}

// Unlike in the other rules, the cast comes first, so parameters of the wrong type throw even
// while the placement is disabled. One improvable row is enough; a round with only right answers
// gets no offer.
bool RevealAnswersRewardedPlacement::ShouldShow(const Ref<IFullScreenAdParams>& params) const {
    return Lists::Any(params.Cast<RevealAnswersRewardedParams>()->RodadaResultado->Respostas, CouldBeBetter) &&
           RewardedPlacement::ShouldShow(params);
}

DoubleXpRewardedPlacement::DoubleXpRewardedPlacement(Ref<RewardPlacementConfig> rewardPlacementConfig,
                                                     Ref<XpRoadConfig> xpRoadConfig, Ref<Feature> feature,
                                                     Ref<PlayerLocal> player)
    : RewardedPlacement("dbl_xp", std::move(rewardPlacementConfig)),
      XpRoadConfig_(std::move(xpRoadConfig)),
      Feature_(std::move(feature)),
      Player_(std::move(player)) {}

// Three switches must agree: the placement's own configuration, that of the XP road, and the
// feature's unlock for this player. The parameters add nothing to the decision.
bool DoubleXpRewardedPlacement::ShouldShow(const Ref<IFullScreenAdParams>& params) const {
    return RewardedPlacement::ShouldShow(params) && XpRoadConfig_->Enabled && Feature_->IsUnlocked(Player_);
}

InterstitialPlacement::InterstitialPlacement(std::string name, Ref<Cooldown> cooldown,
                                             Ref<InterstitalConfig> interstitalConfig)
    : Name_(std::move(name)),
      Cooldown_(NotNull(std::move(cooldown), "cooldown")),
      Config_(NotNull(std::move(interstitalConfig), "interstitalConfig")) {}

bool InterstitialPlacement::ShouldShow(const Ref<IFullScreenAdParams>& params) const {
    return Config_->Enabled && !WatchedAdInMatch(params) && Cooldown_->Finished();
}

GameplayInterstitialPlacement::GameplayInterstitialPlacement(Ref<Cooldown> cooldown,
                                                             Ref<InterstitalConfig> interstitalConfig,
                                                             Ref<OnboardingTutorial> onboardingTutorial)
    : InterstitialPlacement("pos_pzl", std::move(cooldown), std::move(interstitalConfig)),
      OnboardingTutorial_(NotNull(std::move(onboardingTutorial), "onboardingTutorial")) {}

bool GameplayInterstitialPlacement::ShouldShow(const Ref<IFullScreenAdParams>& params) const {
    return InterstitialPlacement::ShouldShow(params) && !OnboardingTutorial_->Ongoing;
}

}  // namespace Velkor::Quillo::Domain
