#pragma once

#include <string>

#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class Categoria;
class ConsensusPartida;
class DoubleXpRewardedInfo;
class PlayerRefresh;
class PremiacaoRecebida;

/// The player's standing on the category and letter just played.
class ConsensusPlayerStatusResumo {
public:
    Ref<Domain::Categoria> Categoria;
    std::string Letra;
    int Tentativas = 0;
    int Pontuacao = -1;
    int MaiorPontuacaoDia = 0;
    int MaiorPontuacaoSemana = 0;
};
using IPlayerStatsConsensusResumo = ConsensusPlayerStatusResumo;

/// A finished consensus match, as the server reports it.
class ConsensusPartidaResultado {
public:
    Ref<ConsensusPartida> Partida;
    int PalavrasCorretas = -1;
    Ref<ConsensusPlayerStatusResumo> PlayerStatsConsensusResumo;
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    Ref<Domain::PlayerRefresh> PlayerRefresh;
    Ref<Domain::DoubleXpRewardedInfo> DoubleXpRewardedInfo;  ///< Null without an offer.
};
using IConsensusPartidaResultado = ConsensusPartidaResultado;

}  // namespace Velkor::Quillo::Domain
