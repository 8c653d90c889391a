/*
 * Assembles a player's full profile from its parts, and an opponent's by copying a finished
 * profile and adding the mutual wins and the follow relation. The copy shares the statistics
 * objects through their references, so a change to one shows in both profiles.
 */
#include "quillo/domain/profile/profile.h"

namespace Velkor::Quillo::Domain {

CountryFlag::CountryFlag(std::string code, std::string flagUrl)
    : Code(std::move(code)), FlagUrl(NotBlank(std::move(flagUrl), "flagUrl")) {}

// The base and Stats must receive the same object, so stats is passed on without being moved away.
Profile::Profile(Guid playerId, Ref<PlayerProfile> profile, Ref<PlayerLevel> level, Ref<PlayerLigaResumo> liga,
                 Ref<PlayerCollectible> collectibles, Ref<PlayerStats> stats, Ref<PlayerStatsMarathon> statsMarathon,
                 Ref<PlayerStatsPalavraSecreta> statsPalavraSecreta, Ref<PlayerStatsConsensus> statsConsensus,
                 Ref<PlayerStatsZen> statsZen, Ref<PlayerStatsLadder> statsLadder, Ref<Domain::CountryFlag> countryFlag)
    : PlayerPublico(playerId, profile, level, liga, stats, collectibles),
      Stats(stats),
      StatsMarathon(NotNull(statsMarathon, "statsMarathon")),
      StatsPalavraSecreta(NotNull(statsPalavraSecreta, "statsPalavraSecreta")),
      StatsConsensus(NotNull(statsConsensus, "statsConsensus")),
      StatsZen(NotNull(statsZen, "statsZen")),
      StatsLadder(NotNull(statsLadder, "statsLadder")),
      CountryFlag(NotNull(countryFlag, "countryFlag")) {}

ProfileOponente::ProfileOponente(const Domain::Profile& profile, Ref<PlayerVersus> versus, Ref<PlayerFollow> follow)
    : Profile(profile), Versus(NotNull(versus, "versus")), Follow(NotNull(follow, "follow")) {}

}  // namespace Velkor::Quillo::Domain
