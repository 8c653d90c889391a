/*
 * Takes a consensus match from the draw of its category and letter to its final result, with the
 * server as judge. GetPartida works in a fixed order: the language's content, then the setup that
 * pairs are drawn from, then the match itself, and the first step that fails ends the start with
 * its response. The setup stays in ContentByLanguage_ from one match to the next, while Partida_
 * holds a single match. ValidateAnswer and TerminarPartida belong after a GetPartida that
 * succeeded.
 */
#include "quillo/service/consensus/consensus_service.h"

#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_partida_resultado.h"
#include "quillo/domain/consensus/consensus_rodada_setup.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/model/consensus/consensus.h"
#include "quillo/service/model/consensus/consensus_requests.h"
#include "quillo/service/player/player_answer.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

namespace {

/// How many pairs of category and letter are tried before a start is given up.
constexpr int MostPairsTried = 10;

// Looks at the raw record before it is converted. A missing record, an absent or empty word list,
// or a category that the held content does not know makes the draw go on to another pair instead
// of failing the start.
bool IsPlayable(const Ref<Response::ConsensusPartida>& partida, const LanguageContent& content) {
    return partida && partida->PalavrasConsensus && !partida->PalavrasConsensus->empty() &&
           content.FindCategoria(partida->Categoria);
}

}  // namespace

Task<ServiceResponse<>> ConsensusService::GetPartida(Ref<ILanguage> language, Ref<Despesa>,
                                                     SceneAnalyticsIdentifier origin,
                                                     TipoPartidaAnalyticsIdentifier tipoPartida) {
    const auto content = co_await GetService<ILanguageContentService>()->GetOrUpdateContent(language);
    if (!content.Ok) co_return content;
    // Only the success of this step is used here. It guarantees the map entry that the next step
    // looks up.
    const auto setup = co_await GetConsensusConteudo(language, content.Data);
    if (!setup.Ok) co_return setup;
    co_return co_await GetConsensusPartidaPosConteudo(language, content.Data, origin, tipoPartida);
}

// The arguments come by value because the coroutine goes on using them after it has been
// suspended, when a reference to the caller's variable could already dangle.
Task<ServiceResponse<Ref<ConsensusPartida>>> ConsensusService::ValidateAnswer(std::string resposta,
                                                                              Ref<ConsensusPartida> partida) {
    const auto answer = co_await Post<Response::ConsensusRespostaRodada>(
        EndPoints::Consensus_Play, Request::ConsensusValidateRequest(resposta, partida));
    const auto resultado = answer.ToDomain();
    if (!resultado.Ok) co_return resultado;
    // The request is built from the argument, but the verdict is written to the held match, so
    // both have to be the same match.
    Partida_->DefinirResultadoTentativa(resultado.Data);
    co_return {Partida_, answer};
}

Task<ServiceResponse<Ref<ConsensusPartidaResultado>>> ConsensusService::TerminarPartida(Ref<ConsensusPartida> partida) {
    // Has to come before the request, which is built from the match as this call leaves it.
    partida->FinalizaPartida();
    const auto answer = co_await Post<Response::ConsensusPartidaResultado>(
        EndPoints::Consensus_Terminar_Partida, Request::ConsensusPartidaResultadoRequest(partida));
    const auto result = ToDomainForPlayer(LocalPlayer(), answer, partida);
    // The mission progress travels in the same answer as the result. Both are converted before
    // anything is acted on, so if either fails, neither the missions nor the player refresh nor
    // the level-up tracking below is run.
    const auto missions = answer.Convert([](const auto& record) { return record.GetMissionResumo(); });
    if (!result.Ok) co_return result;
    if (!missions.Ok) co_return missions;

    GetService<IMissionService>()->UpdateMissionProgress(missions.Data);
    ApplyRefresh(result.Data->PlayerRefresh);
    TrackLevelUpIn(result.Data->PremiacaoRecebida);
    co_return result;
}

Task<ServiceResponse<Ref<ConsensusRodadaSetup>>> ConsensusService::GetConsensusConteudo(
    Ref<ILanguage> language, Ref<LanguageContent> languageContent) {
    // A language that is already held costs no call: the same setup object serves its later
    // matches, and the success response is made up locally.
    if (const auto held = ContentByLanguage_.find(language->Code); held != ContentByLanguage_.end()) {
        co_return {held->second, Success(EndPoints::Consensus_Conteudo)};
    }
    const auto answer = co_await Post<Response::ConsensusConteudo>(EndPoints::Consensus_Conteudo,
                                                                   Request::ConsensusConteudoRequest(language));
    const auto conteudo = answer.ToDomain(languageContent);
    if (!conteudo.Ok) co_return conteudo;

    const auto setup = New<ConsensusRodadaSetup>(language, conteudo.Data);
    // Content that cannot be played is not kept, so that a retry asks for it again.
    if (!setup->CanDraw()) co_return Failure(EndPoints::Consensus_Conteudo);
    // If an overlapping call has stored a setup for this language meanwhile, try_emplace keeps
    // that one and returns it, and the setup made here is dropped.
    co_return {ContentByLanguage_.try_emplace(language->Code, setup).first->second, answer};
}

Task<ServiceResponse<>> ConsensusService::GetConsensusPartidaPosConteudo(Ref<ILanguage> language,
                                                                         Ref<LanguageContent> languageContent,
                                                                         SceneAnalyticsIdentifier origin,
                                                                         TipoPartidaAnalyticsIdentifier tipoPartida) {
    // Counts the answers that could not be played. If the first two pairs are unplayable and the
    // third is good, the loop ends with tried at 2; after ten unplayable ones, tried at 0 to 9,
    // the start fails.
    for (int tried = 0; tried < MostPairsTried; ++tried) {
        // Throws when the language has no entry, so GetConsensusConteudo must have succeeded
        // first.
        const auto pair = ContentByLanguage_.at(language->Code)->SortearRodada();
        const auto answer = co_await Post<Response::ConsensusPartida>(
            EndPoints::Consensus_Partida, Request::ConsensusPartidaRequest(pair->Categoria->Id, pair->Letra));
        // A failed call ends the start at once; another pair is tried only after an answer that
        // arrived but cannot be played.
        if (!answer.Ok) co_return answer;

        // The earlier match is let go only now that an answer has come, so a first call that fails
        // leaves it in place.
        Partida_ = nullptr;
        if (!IsPlayable(answer.Record, *languageContent)) continue;
        const auto partida =
            answer.ToDomain(Configuration()->Consensus, language, languageContent, origin, tipoPartida);
        // A conversion that fails is returned as it is, without another draw, and leaves no match
        // held.
        if (partida.Ok) Partida_ = partida.Data;
        co_return partida;
    }
    co_return Failure(EndPoints::Consensus_Partida);
}

}  // namespace Velkor::Quillo::Service
