#include "server/consensus_scores.h"

#include <algorithm>

#include "base/lists.h"
#include "server/missions.h"

namespace Velkor::Server {
namespace {

constexpr int ScoresInGraph = 7;

DateTime StartOfWeek(DateTime now) {
    return NextMonday(now).AddDays(-7);
}

int BestSince(const Account& player, DateTime start) {
    int best = 0;
    for (const DatedScore& entry : player.ConsensusScores) {
        if (entry.Date >= start) best = std::max(best, entry.Score);
    }
    return best;
}

}  // namespace

void AddConsensusScore(const World& world, Account& player, int score) {
    std::vector<DatedScore>& scores = player.ConsensusScores;
    scores.push_back({world.Now, score});
    while (Lists::Count(scores) > ScoresInGraph && scores.front().Date < StartOfWeek(world.Now)) {
        scores.erase(scores.begin());
    }
}

Json ConsensusBestsJson(const World& world, const Account& player) {
    return {{"MaiorPontuacaoDia", BestSince(player, world.Now.Date())},
            {"MaiorPontuacaoSemana", BestSince(player, StartOfWeek(world.Now))}};
}

std::vector<int> RecentConsensusScores(const Account& player) {
    const std::vector<int> scores = Lists::Select(player.ConsensusScores, &DatedScore::Score);
    return {scores.end() - std::min(Lists::Count(scores), ScoresInGraph), scores.end()};
}

}  // namespace Velkor::Server
