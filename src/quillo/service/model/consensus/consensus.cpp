/*
 * Converts the answers of the consensus mode into domain objects, from the list of categories
 * through the match and its guesses to the final result. The answers refer to categories and
 * matches by id, so the caller supplies the language content or the running match to resolve or
 * check them. Words get their numbers from their position in the received list.
 */
#include "quillo/service/model/consensus/consensus.h"

#include "base/field_table.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/service/model/ads/double_xp_rewarded_info.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

namespace {

template <class Word>
std::vector<Ref<Domain::PalavraConsensus>> ToNumberedWords(const std::vector<Ref<Word>>& models) {
    std::vector<Ref<Domain::PalavraConsensus>> words;
    for (const Ref<Word>& model : models) words.push_back(model->ToDomain(Lists::Count(words)));
    return words;
}

}  // namespace

FIELD_TABLE(CategoriaHabilitadaConsensus, (), Categoria, Letras);
FIELD_TABLE(ConsensusConteudo, (), CategoriasHabilitadas);
FIELD_TABLE(PalavraConsensusBase, (), ValorNormalizado, Tamanho, Hint, Pontuacao);
// Adds nothing to the base fields; the separate type exists for its own conversion, which has no
// nested forms.
FIELD_TABLE(PalavraConsensusRelacionada, (PalavraConsensusBase));
FIELD_TABLE(PalavraConsensus, (PalavraConsensusBase), Relacionadas);
FIELD_TABLE(ConsensusPartida, (), Partida, Categoria, PalavrasConsensus);
FIELD_TABLE(RespostaConsensus, (), Posicao, Resultado);
FIELD_TABLE(ConsensusRespostaRodada, (), Resposta);
FIELD_TABLE(PlayerStatsConsensusBase, (), PalavrasCorretas, MaiorPontuacaoDia, MaiorPontuacaoSemana);
FIELD_TABLE(PlayerStatsConsensusResumo, (PlayerStatsConsensusBase), Categoria, Letra, Tentativas, Pontuacao);
FIELD_TABLE(ConsensusPartidaResultado, (PlayerMissionMetaData), Partida, PlayerStatsConsensus, Premiacao,
            RewardDoubleXpInfo);

Ref<Domain::ConsensusCategoria> CategoriaHabilitadaConsensus::ToDomain(
    const Ref<Domain::LanguageContent>& languageContent) const {
    // A missing letter list is refused before any filtering takes place.
    return New<Domain::ConsensusCategoria>(languageContent->FindCategoria(Categoria),
                                           languageContent->FiltrarLetrasFaceis(Required(Letras, "letras")));
}

Ref<Domain::ConsensusConteudo> ConsensusConteudo::ToDomain(const Ref<Domain::LanguageContent>& languageContent) const {
    return New<Domain::ConsensusConteudo>(ToDomainList(CategoriasHabilitadas, languageContent));
}

Ref<Domain::PalavraConsensus> PalavraConsensusRelacionada::ToDomain(int index) const {
    return New<Domain::PalavraConsensus>(ValorNormalizado, Tamanho, Hint, Pontuacao, index);
}

Ref<Domain::PalavraConsensus> PalavraConsensus::ToDomain(int palavraIdx) const {
    // The related forms are numbered from 0 again within each hidden word, so their index is
    // unique only inside that word.
    return New<Domain::PalavraConsensus>(ValorNormalizado, Tamanho, Hint, Pontuacao, palavraIdx,
                                         ToNumberedWords(Required(Relacionadas, "relacionadas")));
}

Ref<Domain::ConsensusPartida> ConsensusPartida::ToDomain(const Ref<Domain::ConsensusGameMode>& consensusGameMode,
                                                         const Ref<Domain::ILanguage>& language,
                                                         const Ref<Domain::LanguageContent>& languageContent,
                                                         Domain::SceneAnalyticsIdentifier origin,
                                                         Domain::TipoPartidaAnalyticsIdentifier tipoPartida) const {
    // NotNull turns a failed category lookup into an error named "categoria". A missing word list
    // is reported as "palavras", not by its field name. The starting lives come from the game
    // mode, since the answer does not carry them.
    return New<Domain::ConsensusPartida>(language, Partida,
                                         NotNull(languageContent->FindCategoria(Categoria), "categoria"),
                                         ToNumberedWords(Required(PalavrasConsensus, "palavras")),
                                         consensusGameMode->VidasIniciais, origin, tipoPartida);
}

Ref<Domain::ConsensusResposta> ConsensusRespostaRodada::ToDomain() const {
    // The result goes first and the position second, the reverse of the field order in
    // RespostaConsensus.
    return New<Domain::ConsensusResposta>(Resposta->Resultado, Resposta->Posicao);
}

Ref<Domain::ConsensusPlayerStatusResumo> PlayerStatsConsensusResumo::ToDomain(
    const Ref<Domain::Categoria>& categoria) const {
    // Checked before building, so that the numbers of one category are never shown under another.
    // The domain object keeps the category passed in, not the received id.
    if (Categoria != categoria->Id) throw ArgumentError("Não é a mesma categoria");
    return New<Domain::ConsensusPlayerStatusResumo>(categoria, Letra, Tentativas, Pontuacao, MaiorPontuacaoDia,
                                                    MaiorPontuacaoSemana);
}

Ref<Domain::ConsensusPartidaResultado> ConsensusPartidaResultado::ToDomain(
    const Ref<Domain::ConsensusPartida>& partida) const {
    // Guards against attaching a result to the wrong match. The statistics then run their own
    // check against the category of the match's round, so both ids must agree.
    if (Partida != partida->Id) throw ArgumentError("Não é a mesma partida");
    // PalavrasCorretas is passed separately because the converted statistics leave it out. Only
    // the double XP information may be null here; the statistics and the prize must be set.
    return New<Domain::ConsensusPartidaResultado>(
        partida, PlayerStatsConsensus->PalavrasCorretas, PlayerStatsConsensus->ToDomain(partida->Rodada->Categoria),
        Premiacao->ToDomain(), GetPlayerRefresh(), ToDomainOrNull(RewardDoubleXpInfo));
}

}  // namespace Velkor::Quillo::Service::Model::Response
