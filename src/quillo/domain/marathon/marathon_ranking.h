#pragma once

#include <vector>

#include "quillo/domain/liga/player_ranking.h"
#include "quillo/domain/marathon/marathon_score.h"

namespace Velkor::Quillo::Domain {

class PlayerRefresh;
class Premiacao;
class PremiacaoRecebida;

/// One row of the marathon's ranking.
class MarathonPlayerRanking : public PlayerRanking {
public:
    MarathonPlayerRanking(Guid id, Ref<PlayerProfile> profile, Ref<PlayerLevel> level, int posicao, int pontuacao,
                          Ref<PlayerCollectible> collectibles, Ref<Domain::Premiacao> premiacao)
        : PlayerRanking(id, std::move(profile), std::move(level), posicao, pontuacao, std::move(collectibles)),
          Premiacao(std::move(premiacao)) {}

    Ref<Domain::Premiacao> Premiacao;  ///< What the position earns, if anything.
};
using IMarathonPlayerRanking = MarathonPlayerRanking;

/// The rows of the marathon's ranking, in the server's order.
class MarathonRanking {
public:
    std::vector<Ref<MarathonPlayerRanking>> Players;
};
using IMarathonRanking = MarathonRanking;

/// The player's final standing in a marathon that has ended.
class MarathonRankingResultado {
public:
    Ref<MarathonScore> MelhorScore() const { return New<MarathonScore>(MelhorPontuacao, MelhorStreak); }

    int MelhorPosicao = 0;
    int MelhorStreak = 0;
    int MelhorPontuacao = 0;
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    Ref<Domain::PlayerRefresh> PlayerRefresh;
};
using IMarathonRankingResultado = MarathonRankingResultado;

}  // namespace Velkor::Quillo::Domain
