/*
 * Defines the keys by which music and effects are requested, matched with clips in the audio
 * manager's assets. A constant's name is data too: a bare name in an asset is read both as the key
 * and as the clip's name, so renaming a constant means changing those entries and clips with it.
 * Every constant except None needs exactly one clip to pass the manager's validation.
 */
#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Engine {

// A constant without a number takes the previous value plus one: CoreGameplayZen is 102 and
// MarathonGameplayTempoAcabando is 402. Add new ones at the end of their group, since an insertion
// shifts the values that follow it up to the next explicit number.
NAMED_ENUM(Musics, None = 0, CoreGameplay = 101, CoreGameplayZen, HomeTheme = 201, Arcade = 301, MarathonGameplay = 401,
           MarathonGameplayTempoAcabando, SecretWordGameplay = 501, ConsensusGameplay = 601);

/// The hundreds tell the group: round, marathon, navigation, rewards, scoring, draws (five digits), secret word,
/// consensus and level-up.
// clang-format off
NAMED_ENUM(SoundEffects, None = 0,
    CliqueCampoResposta = 101, CliqueDica, TicTimer, TacTimer, AlavancaDuda, Duda, AlavancaDudaZen, DudaZen,

    MarathonBonus1 = 201, MarathonBonus2, MarathonBonus3, MarathonBonus4, MarathonBonus5, MarathonBonus6,
    MarathonBonus7, MarathonBonus8, MarathonBonus9, MarathonBonus10, MarathonBonus11, MarathonBonus12,
    MarathonBonusFogo, MarathonRespostaCerta, MarathonRespostaErrada, MarathonTransicao,

    EntradaCardA = 301, EntradaCardB, EntradaCardC, EntradaCardD, EntradaCardE, NavegacaoCliqueBotao,
    NavegacaoCliqueCard, NavegacaoToggleOff, NavegacaoToggleOn, TrocaDeTela, ModalAviso, ModalErro,

    DailyPrizeA = 401, DailyPrizeB, RecebimentoCollectibleA, RecebimentoCollectibleB, RecebimentoGemas,
    RecebimentoMoedas, RecebimentoXp, SubidaDeRanking, BarraVerdeSubidaRanking, MovimentoCurrencies, GastoGemas,
    GastoMoedas,

    PontosChegandoScore = 501, PalavraRaraScore, PontosVoandoScore, PalavraRaraRespostas, QuilloFinalDePartidaDerrota,
    QuilloTelaDeResultadosDerrota, QuilloFinalDePartidaEmpate, QuilloTelaDeResultadosEmpate,
    QuilloFinalDePartidaVitoria, QuilloTelaDeResultadosVitoria,

    SorteioTodasCategorias = 60101, FinalizacaoSorteioTodasCategorias, SorteioUmaCategoria,
    FinalizacaoSorteioUmaCategoria,
    EntradaVersus = 60201,
    RoletaEntrada = 60301, RoletaGiroA, RoletaGiroB, RoletaGiroC, RoletaGiroD, RoletaGiroE, RoletaGiroF, RoletaGiroG,
    RoletaGiroH, FalhaFumacaA, FalhaFumacaB, FalhaFumacaC, RoletaAcerto, RevelacaoLetra, UsoDado, SaidaRoleta,

    EstatisticasSecretWord = 701, FeedbackFar, FeedbackNear, FeedbackOnTheWay, PowerUpSecretWord,
    TelaResultadosSecretWord, RespostaEnviadaSecretWord,

    DerrotaConsensus = 801, VitoriaConsensus, AcertoConsensus, PowerUpConsensus, EstatisticasConsensus,

    LevelUp = 901, CadeadoExplode, AberturaComemorativa, ExpansaoBox, ContracaoBox, ColetaPremio123,
    CardDesbloqueadoSurge, CliqueCardBloqueado, ColetaPremio12, ColetaPremio23);
// clang-format on

}  // namespace Velkor::Quillo::Engine
