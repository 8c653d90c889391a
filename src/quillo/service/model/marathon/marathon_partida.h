#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_partida_resultado.h"
#include "quillo/domain/partida/resposta.h"
#include "quillo/service/model/player/player_meta_data.h"

namespace Velkor::Quillo::Domain {
class LanguageContent;
class MarathonConfig;
class MarathonConteudo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Response {

struct DoubleXpRewardedInfo;
struct MarathonPlayerRanking;
struct PlayerStatsMarathonResumo;
struct PremiacaoRecebida;

/// The answer of marathon/conteudo.
struct MarathonConteudo : IApiModel {
    REFLECTED(MarathonConteudo);
    /// Keeps only the letters that have some weight in the language.
    Ref<Domain::MarathonConteudo> ToDomain(const Ref<Domain::LanguageContent>& languageContent) const;

    std::optional<std::vector<std::string>> Letras;
    std::optional<std::vector<std::string>> LetrasFaceisDisponiveis;
    std::optional<std::vector<Guid>> CategoriasFaceis;
    std::string Language;
};

/// A run's score.
struct MarathonPlayerScore : IApiModel {
    REFLECTED(MarathonPlayerScore);
    Ref<Domain::MarathonScore> ToDomain() const;

    int Pontuacao = 0;
    int PontuacaoAdicional = 0;
    int Streak = 0;
};

/// The verdict on one word.
struct MarathonRodadaResultado : IApiModel {
    REFLECTED(MarathonRodadaResultado);

    Domain::Resultado Resultado{};
};

/// The answer of marathon/play.
struct MarathonPartida : IApiModel {
    REFLECTED(MarathonPartida);
    /// The run that follows `partida`, which is left as it is.
    Ref<Domain::MarathonPartida> ToDomain(const Ref<Domain::MarathonRodadaSetup>& rodadaSetup,
                                          const Ref<Domain::MarathonPartida>& partida) const;

    Guid Partida;
    Ref<MarathonPlayerScore> Score;
    TimeSpan TempoRestante;
    Ref<MarathonRodadaResultado> RodadaResultado;
};

/// The answer of marathon/terminarPartida.
struct MarathonPartidaResult : PlayerMissionMetaData {
    REFLECTED(MarathonPartidaResult);
    Ref<Domain::MarathonPartidaResultado> ToDomain(const Ref<Domain::MarathonConfig>& config,
                                                   bool assistiuRewarded) const;

    Ref<MarathonPlayerScore> Score;
    Ref<MarathonPlayerRanking> PlayerRanking;
    Ref<PlayerStatsMarathonResumo> PlayerStatsMarathon;
    Ref<Response::PremiacaoRecebida> PremiacaoRecebida;
    Ref<DoubleXpRewardedInfo> RewardDoubleXpInfo;  ///< May be null.
};

}  // namespace Velkor::Quillo::Service::Model::Response
