/*
 * Describes, in one small type per placement, the moment at which an ad might show. The caller
 * fills in a struct and passes it as an IFullScreenAdParams to a placement's ShouldShow, which
 * recovers the concrete type when it needs the data. The type therefore matters as much as the
 * fields: a cast to the wrong one fails, and a tentative As decides which kind of match has ended.
 */
#pragma once

#include "base/ref.h"

namespace Velkor::Quillo::Domain {

// Declarations are enough here, since the structs hold these classes only through Ref.
class MarathonPartida;
class MarathonPartidaResultadoResumo;
class RodadaResultado;

/// What a placement's rule needs to know of the moment at which its ad would show.
class IFullScreenAdParams : public virtual Object {};

// These carry no data, but they stay separate types so that each placement has parameters of its
// own.
struct ShopCoinsRewardedParams : IFullScreenAdParams {};
struct NoCoinsRewardedParams : IFullScreenAdParams {};
struct DoubleDailyRewardedParams : IFullScreenAdParams {};
struct DoubleMissionRewardedParams : IFullScreenAdParams {};
struct LadderRetryRewardedParams : IFullScreenAdParams {};
struct DoubleXpRewardedParams : IFullScreenAdParams {};

// With VidasInfinitas set, the lives placement is not offered, whatever the number of lives.
struct PlayVidasRewardedParams : IFullScreenAdParams {
    explicit PlayVidasRewardedParams(bool vidasInfinitas) : VidasInfinitas(vidasInfinitas) {}
    bool VidasInfinitas;
};

struct CategoryCoinsRewardedParams : IFullScreenAdParams {
    explicit CategoryCoinsRewardedParams(int partidasJogadas) : PartidasJogadas(partidasJogadas) {}
    int PartidasJogadas;
};

struct MarathonContinueRewardedParams : IFullScreenAdParams {
    explicit MarathonContinueRewardedParams(Ref<Domain::MarathonPartida> partida)
        : MarathonPartida(std::move(partida)) {}
    // The type is written with Domain:: because the member has the same name and hides the class
    // inside this struct.
    Ref<Domain::MarathonPartida> MarathonPartida;
};

/// The base of the parameters of placements on a round's result.
struct RodadaResultadoParams : IFullScreenAdParams {
    explicit RodadaResultadoParams(Ref<Domain::RodadaResultado> resultado) : RodadaResultado(std::move(resultado)) {}
    Ref<Domain::RodadaResultado> RodadaResultado;
};

struct RevealAnswersRewardedParams : RodadaResultadoParams {
    using RodadaResultadoParams::RodadaResultadoParams;
};

// Through its base, this gives the interstitial rule the round's RevelouRespostas, which blocks
// the ad when set.
struct GameplayInterstitialParams : RodadaResultadoParams {
    using RodadaResultadoParams::RodadaResultadoParams;
};

struct LadderInterstitialParams : RodadaResultadoParams {
    using RodadaResultadoParams::RodadaResultadoParams;
};

// Not a RodadaResultadoParams, as a marathon has its own result type; the interstitial rule tests
// for it separately and reads AssistiuRewarded.
struct MarathonInterstitialParams : IFullScreenAdParams {
    explicit MarathonInterstitialParams(Ref<MarathonPartidaResultadoResumo> resultado)
        : Resultado(std::move(resultado)) {}
    Ref<MarathonPartidaResultadoResumo> Resultado;
};

// Without a result to look at, the interstitial rule takes it that no ad was watched in the match.
struct SecretWordInterstitialParams : IFullScreenAdParams {};
struct ConsensusInterstitialParams : IFullScreenAdParams {};

using IShopCoinsRewardedParams = ShopCoinsRewardedParams;
using INoCoinsRewardedParams = NoCoinsRewardedParams;
using IDoubleDailyRewardedParams = DoubleDailyRewardedParams;
using IDoubleMissionRewardedParams = DoubleMissionRewardedParams;
using ILadderRetryRewardedParams = LadderRetryRewardedParams;
using IDoubleXpRewardedParams = DoubleXpRewardedParams;
using IPlayVidasRewardedParams = PlayVidasRewardedParams;
using ICategoryCoinsRewardedParams = CategoryCoinsRewardedParams;
using IMarathonContinueRewardedParams = MarathonContinueRewardedParams;
using IRevealAnswersRewardedParams = RevealAnswersRewardedParams;
using IGameplayInterstitialParams = GameplayInterstitialParams;
using ILadderInterstitialParams = LadderInterstitialParams;
using IMarathonInterstitialParams = MarathonInterstitialParams;
using ISecretWordInterstitialParams = SecretWordInterstitialParams;
using IConsensusInterstitialParams = ConsensusInterstitialParams;

}  // namespace Velkor::Quillo::Domain
