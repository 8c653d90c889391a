/*
 * Loads the lists around matches from the server and keeps some of them. UpdateResumos replaces
 * the list of matches that PartidasPendentes counts, and raises the event when that count changes.
 * GetDesafios may answer from its kept list, while opponents and suggestions are fetched on each
 * call. Whether bots are scheduled is kept in a stored document, changed after the server has
 * agreed.
 */
#include "quillo/service/partida/partida_service.h"

#include "base/lists.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/partida/bot_cadastro.h"
#include "quillo/domain/partida/categoria_jogavel.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/partida_resumo.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/domain/social/i_display_player.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/model/content/content_requests.h"
#include "quillo/service/model/content/conteudo.h"
#include "quillo/service/model/partida/partida_resumo.h"
#include "quillo/service/model/player/player.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

namespace {

// Compared with a strict less-than: a list that arrived at 10:00:00 is still fresh at 10:02:59 and
// stale at 10:03:00.
constexpr TimeSpan DesafiosLifetime = TimeSpan::FromMinutes(3);

}  // namespace

PartidaService::PartidaService(const ServiceUtils& serviceUtils)
    : GameService(serviceUtils), BotCadastro_(LoadOrCreateDocument<BotCadastro>()) {}

// Counts in the list last loaded, so it gives 0 before the first load. Two matches in SeuTurno,
// one in Finalizada and one in another status give 3.
int PartidaService::PartidasPendentes() const {
    return Lists::CountIf(PartidaResumos_, [](const Ref<PartidaResumo>& partida) {
        return partida->Status == PartidaStatus::SeuTurno || partida->Status == PartidaStatus::Finalizada;
    });
}

Task<ServiceResponse<std::vector<Ref<PartidaResumo>>>> PartidaService::UpdateResumos() {
    const auto answer = co_await ApiCaller->Call<Response::PartidaResumoList>(EndPoints::Partida_List);
    // A failure here or in the conversion leaves the old list and its count in place.
    if (!answer.Ok) co_return answer;
    // An answer can be Ok and still have no record. There is then nothing to convert, and value_or
    // below turns missing data into an empty list.
    const auto resumos = answer.Record ? answer.ToDomain(GetService<ILanguageService>())
                                       : ServiceResponse<std::optional<std::vector<Ref<PartidaResumo>>>>(answer);
    if (!resumos.Ok) co_return resumos;

    // Must be taken before the list is replaced, since the count is worked out from it.
    const int pendingBefore = PartidasPendentes();
    PartidaResumos_ = resumos.Data.value_or(std::vector<Ref<PartidaResumo>>());
    // Raised after the replacement, so a listener that asks for the list's count gets the new one.
    // Going from 3 to 5 raises it with 5; three matches replaced by three others that also wait
    // raise nothing.
    if (PartidasPendentes() != pendingBefore) OnPartidasPendentesChanged.Invoke(PartidasPendentes());
    co_return {PartidaResumos_, answer};
}

Task<ServiceResponse<std::vector<Ref<Desafio>>>> PartidaService::GetDesafios() {
    const bool isFresh = Desafios_ && DateTime::Now() - LastDesafiosUpdate_ < DesafiosLifetime;
    // Both conditions must hold: with the XP road off, even a list loaded a second ago is fetched
    // again.
    if (isFresh && Configuration()->XpRoadConfig->Enabled) co_return {*Desafios_, Success(EndPoints::Partida_Desafios)};

    const auto answer = co_await ApiCaller->Call<Response::DesafioList>(EndPoints::Partida_Desafios);
    const auto desafios = answer.ToDomain();
    // The kept list and its time stay as they were, but the caller gets the failure and not the
    // older list.
    if (!desafios.Ok) co_return desafios;
    Desafios_ = desafios.Data;
    // Taken once the answer is in, so the lifetime runs from arrival and a slow request does not
    // shorten it.
    LastDesafiosUpdate_ = DateTime::Now();
    co_return {*Desafios_, answer};
}

Task<ServiceResponse<std::vector<Ref<PlayerResumo>>>> PartidaService::GetOpponentList(Ref<ILanguage> language) {
    const auto answer = co_await ApiCaller->Call<Response::PlayerResumoList>(
        EndPoints::Partida_Oponentes, HttpData().AddField("langPartida", language->Code));
    co_return answer.ToDomain();
}

Task<ServiceResponse<Ref<SugestaoPartida>>> PartidaService::GetSuggestionList(
    std::vector<Ref<IDisplayPlayer>> facebookFriends) {
    std::vector<Guid> ids;
    for (const auto& player : facebookFriends) {
        // Friends that are null or have no game id are left out. The request goes out even if no
        // id remains.
        if (player && !player->QuilloId().IsEmpty()) ids.push_back(player->QuilloId());
    }
    const auto answer = co_await ApiCaller->Call<Response::SugestaoPartida>(
        EndPoints::Partida_Sugestoes, HttpData().AddField("facebookFriends", ids));
    co_return answer.ToDomain(GetService<ILanguageService>());
}

Task<> PartidaService::Cutucar(Ref<PartidaResumo> partida) {
    Tracker()->player_nudge(partida);
    // Done before the wait, so the match already counts as nudged while the request is under way.
    partida->Cutucar();
    co_await ApiCaller->Call(EndPoints::Partida_Nudge, HttpData().AddField("partida", partida->Id));
}

Task<ServiceResponse<std::vector<Ref<Hint>>>> PartidaService::RevelaRespostas(Ref<Partida> partida) {
    // The match must already have a RodadaResultado, whose letter and answers make up the request.
    const Request::HintListRequest request(partida->RodadaResultado->Letra, partida->RodadaResultado->Respostas);
    const auto answer = co_await Post<Response::CategoriaComHintList>(EndPoints::Palavra_Hint, request);
    co_return answer.ToDomain();
}

Task<> PartidaService::AgendarPartidasComBots() {
    // Once registered, later calls end here without a request, also after a restart, because the
    // flag is stored.
    if (BotCadastro_->Cadastrado) co_return;
    const auto answer = co_await ApiCaller->Call(EndPoints::Partida_Schedule);
    // The flag stays unset on failure, so the next call tries again.
    if (!answer.Ok) co_return;
    BotCadastro_->Cadastrar();
    SaveDocument(BotCadastro_);
}

// Asks the server whatever the stored flag says. If that fails the flag stays, and
// AgendarPartidasComBots goes on treating the bots as scheduled.
Task<ServiceResponse<>> PartidaService::DesagendarPartidasComBots() {
    const auto answer = co_await ApiCaller->Call(EndPoints::Partida_Unschedule);
    if (!answer.Ok) co_return answer;
    BotCadastro_->Descadastrar();
    SaveDocument(BotCadastro_);
    co_return answer;
}

void PartidaService::AddPartidaTerminada(const Ref<Partida>& partida) {
    // Adding the same match twice keeps one entry. An id that was taken out through
    // PartidasTerminadas can be added again.
    if (!Lists::Contains(PartidasTerminadas_, partida->Id)) PartidasTerminadas_.push_back(partida->Id);
}

}  // namespace Velkor::Quillo::Service
