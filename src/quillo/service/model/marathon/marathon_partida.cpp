/*
 * Turns the marathon endpoints' answers into domain objects: the playable content, the state of a
 * run after an answered word, and the result of a finished run. The answers carry only part of
 * what the domain needs, so the caller supplies the rest: the language's letters, the round setup,
 * the previous run or the config. The score converts in one place, used both during a run and at
 * its end.
 */
#include "quillo/service/model/marathon/marathon_partida.h"

#include "base/field_table.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/service/model/ads/double_xp_rewarded_info.h"
#include "quillo/service/model/marathon/marathon.h"
#include "quillo/service/model/marathon/marathon_stats.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(MarathonConteudo, (), Letras, LetrasFaceisDisponiveis, CategoriasFaceis, Language);
FIELD_TABLE(MarathonPlayerScore, (), Pontuacao, PontuacaoAdicional, Streak);
FIELD_TABLE(MarathonRodadaResultado, (), Resultado);
FIELD_TABLE(MarathonPartida, (), Partida, Score, TempoRestante, RodadaResultado);
FIELD_TABLE(MarathonPartidaResult, (PlayerMissionMetaData), Score, PlayerRanking, PlayerStatsMarathon,
            PremiacaoRecebida, RewardDoubleXpInfo);

Ref<Domain::MarathonConteudo> MarathonConteudo::ToDomain(const Ref<Domain::LanguageContent>& languageContent) const {
    // Only Letras goes through the language's filter; the easy letters are passed on as they came.
    return New<Domain::MarathonConteudo>(languageContent->FiltrarLetrasFaceis(Required(Letras, "letras")),
                                         Required(LetrasFaceisDisponiveis, "letrasFaceisDisponiveis"),
                                         Required(CategoriasFaceis, "categoriasFaceis"), Language);
}

Ref<Domain::MarathonScore> MarathonPlayerScore::ToDomain() const {
    // The order differs from the struct's, where PontuacaoAdicional comes before Streak. All three
    // are ints, so a swapped pair would go unnoticed by the compiler.
    return New<Domain::MarathonScore>(Pontuacao, Streak, PontuacaoAdicional);
}

Ref<Domain::MarathonPartida> MarathonPartida::ToDomain(const Ref<Domain::MarathonRodadaSetup>& rodadaSetup,
                                                       const Ref<Domain::MarathonPartida>& partida) const {
    // The two kinds of verdict share their numbers.
    const auto verdict = static_cast<Domain::MarathonRespostaStatus>(RodadaResultado->Resultado);
    // The time of the word just answered is added to the total here: a previous total of 40 s with
    // 5 s spent gives 45 s. Retry cost, origin and type are carried over from the previous run
    // because the answer does not hold them. Score and RodadaResultado must be present.
    return New<Domain::MarathonPartida>(Partida, rodadaSetup, Score->ToDomain(), TempoRestante,
                                        partida->TempoTotal + partida->TempoGasto, verdict, partida->CustoRetry,
                                        partida->Origin, partida->TipoPartida);
}

Ref<Domain::MarathonPartidaResultado> MarathonPartidaResult::ToDomain(const Ref<Domain::MarathonConfig>& config,
                                                                      bool assistiuRewarded) const {
    const auto result = New<Domain::MarathonPartidaResultado>(Score->ToDomain(), assistiuRewarded);
    result->PlayerRanking = PlayerRanking->ToDomain();
    result->PremiacaoRecebida = PremiacaoRecebida->ToDomain();
    result->Stats = PlayerStatsMarathon->ToDomain();
    // The cost of another try comes from the config, not from the answer.
    result->CustoRetry = config->CustoRetry;
    result->PlayerRefresh = GetPlayerRefresh();
    // The one member that may be absent; the four converted above are dereferenced directly and
    // must be there.
    result->DoubleXpRewardedInfo = ToDomainOrNull(RewardDoubleXpInfo);
    return result;
}

}  // namespace Velkor::Quillo::Service::Model::Response
