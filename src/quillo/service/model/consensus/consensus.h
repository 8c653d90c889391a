#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_partida_resultado.h"
#include "quillo/domain/consensus/consensus_rodada_setup.h"
#include "quillo/service/model/player/player_meta_data.h"

namespace Velkor::Quillo::Domain {
class ConsensusGameMode;
class LanguageContent;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Response {

struct DoubleXpRewardedInfo;
struct PremiacaoRecebida;

/// A category of the mode, with its letters.
struct CategoriaHabilitadaConsensus : IApiModel {
    REFLECTED(CategoriaHabilitadaConsensus);
    /// Keeps only the letters that have some weight in the language.
    Ref<Domain::ConsensusCategoria> ToDomain(const Ref<Domain::LanguageContent>& languageContent) const;

    Guid Categoria;
    std::optional<std::vector<std::string>> Letras;
};

/// The answer of palavraconsensus/conteudo.
struct ConsensusConteudo : IApiModel {
    REFLECTED(ConsensusConteudo);
    Ref<Domain::ConsensusConteudo> ToDomain(const Ref<Domain::LanguageContent>& languageContent) const;

    ModelList<CategoriaHabilitadaConsensus> CategoriasHabilitadas;
};

/// What a hidden word and its related forms share.
struct PalavraConsensusBase : IApiModel {
    REFLECTED(PalavraConsensusBase);

    std::string ValorNormalizado;
    int Tamanho = 0;
    std::string Hint;
    int Pontuacao = 0;
};

/// Another form that counts for a hidden word.
struct PalavraConsensusRelacionada : PalavraConsensusBase {
    REFLECTED(PalavraConsensusRelacionada);
    Ref<Domain::PalavraConsensus> ToDomain(int index) const;
};

/// A hidden word.
struct PalavraConsensus : PalavraConsensusBase {
    REFLECTED(PalavraConsensus);
    Ref<Domain::PalavraConsensus> ToDomain(int palavraIdx) const;

    ModelList<PalavraConsensusRelacionada> Relacionadas;
};

/// The answer of palavraconsensus/partida.
struct ConsensusPartida : IApiModel {
    REFLECTED(ConsensusPartida);
    /// Throws for a match without words, or of a category that the language's content lacks.
    Ref<Domain::ConsensusPartida> ToDomain(const Ref<Domain::ConsensusGameMode>& consensusGameMode,
                                           const Ref<Domain::ILanguage>& language,
                                           const Ref<Domain::LanguageContent>& languageContent,
                                           Domain::SceneAnalyticsIdentifier origin,
                                           Domain::TipoPartidaAnalyticsIdentifier tipoPartida) const;

    Guid Partida;
    Guid Categoria;
    ModelList<PalavraConsensus> PalavrasConsensus;
};

/// The verdict on one guess.
struct RespostaConsensus : IApiModel {
    REFLECTED(RespostaConsensus);

    int Posicao = 0;
    Domain::Resultado Resultado{};
};

/// The answer of palavraconsensus/play.
struct ConsensusRespostaRodada : IApiModel {
    REFLECTED(ConsensusRespostaRodada);
    Ref<Domain::ConsensusResposta> ToDomain() const;

    Ref<RespostaConsensus> Resposta;
};

/// What all consensus statistics have.
struct PlayerStatsConsensusBase : IApiModel {
    REFLECTED(PlayerStatsConsensusBase);

    int PalavrasCorretas = 0;
    int MaiorPontuacaoDia = 0;
    int MaiorPontuacaoSemana = 0;
};

/// The statistics of the category just played.
struct PlayerStatsConsensusResumo : PlayerStatsConsensusBase {
    REFLECTED(PlayerStatsConsensusResumo);
    /// Throws ArgumentError when they are of another category.
    Ref<Domain::ConsensusPlayerStatusResumo> ToDomain(const Ref<Domain::Categoria>& categoria) const;

    Guid Categoria;
    std::string Letra;
    int Tentativas = 0;
    int Pontuacao = 0;
};

/// The answer of palavraconsensus/terminarpartida.
struct ConsensusPartidaResultado : PlayerMissionMetaData {
    REFLECTED(ConsensusPartidaResultado);
    /// Throws ArgumentError when it is of another match.
    Ref<Domain::ConsensusPartidaResultado> ToDomain(const Ref<Domain::ConsensusPartida>& partida) const;

    Guid Partida;
    Ref<PlayerStatsConsensusResumo> PlayerStatsConsensus;
    Ref<PremiacaoRecebida> Premiacao;
    Ref<DoubleXpRewardedInfo> RewardDoubleXpInfo;  ///< May be null.
};

}  // namespace Velkor::Quillo::Service::Model::Response
