/*
 * Carries a marathon run from its first word to its prize, and keeps the event and its summary
 * current around it. GetPartida builds the run, and the methods called during play leave its
 * latest state in Partida_. When time runs out, CriaResultado decides whether a continue is
 * offered; TentarNovamente then prepares the continued run, which the next GetPartida accepts as
 * it stands. TerminarPartida reports the end and marks the held event as out of date, so that the
 * next GetMarathon asks the server.
 */
#include "quillo/service/marathon/marathon_service.h"

#include <utility>

#include "base/lists.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_partida_resultado.h"
#include "quillo/domain/marathon/marathon_ranking.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/domain/partida/categoria_jogavel.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/events_hall/i_events_hall_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/model/content/content_requests.h"
#include "quillo/service/model/content/conteudo.h"
#include "quillo/service/model/marathon/marathon.h"
#include "quillo/service/model/marathon/marathon_partida.h"
#include "quillo/service/model/marathon/marathon_requests.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/player/player_answer.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

void MarathonService::MarathonBoot() {
    MarathonBootAwaiter_ = Awaiter<Ref<IMarathonResumo>>(Bind(this, &MarathonService::LoadResumo));
}

Task<ServiceResponse<>> MarathonService::WaitForMarathonBootCallCompletion() {
    // Awaited here instead of passing the task on, because the awaiter's response carries the
    // summary and the caller's has no data.
    co_return co_await MarathonBootAwaiter_.GetOrWaitForResultOf();
}

Task<ServiceResponse<Ref<MarathonResumo>>> MarathonService::UpdateMarathonResumoIfNeeded() {
    // A change in either object is enough to reload. The event may not have been loaded yet, hence
    // its null check.
    if (MarathonResumo_->HasChanges() || (Marathon_ && Marathon_->HasChanges())) co_return co_await LoadResumo();
    co_return {MarathonResumo_, Success(EndPoints::Marathon_Resumo)};
}

Task<ServiceResponse<Ref<Marathon>>> MarathonService::GetMarathon() {
    // A finished run makes the held event stale even when it reports no changes itself, so the
    // flag is checked as well.
    const bool isFresh = Marathon_ && !Marathon_->HasChanges() && !ShouldUpdateAfterMatch_;
    if (isFresh) co_return {Marathon_, Success(EndPoints::Marathon_Get)};

    const auto answer = co_await ApiCaller->Call<Response::Marathon>(EndPoints::Marathon_Get);
    const auto marathon = answer.ToDomain(Configuration()->MarathonConfig);
    if (!marathon.Ok) co_return marathon;
    Marathon_ = marathon.Data;
    // The summary is rebuilt from the new event, so the two agree without a second request. The
    // flag is cleared only on this path; after a failure the next call asks again.
    MarathonResumo_ = ResumoOf(*Marathon_);
    ShouldUpdateAfterMatch_ = false;
    co_return {Marathon_, answer};
}

Task<ServiceResponse<>> MarathonService::GetPartida(Ref<ILanguage> language, Ref<Despesa> despesa,
                                                    SceneAnalyticsIdentifier origin,
                                                    TipoPartidaAnalyticsIdentifier tipoPartida) {
    // TentarNovamente has already put the continued run in Partida_, and building one here would
    // throw away its score. The exchange also clears the flag, so the call after this one starts a
    // new run. Language, expense and origin are ignored on this path.
    if (std::exchange(TentandoNovamente_, false)) co_return Success(EndPoints::Marathon_Play);

    const auto content = co_await GetService<ILanguageContentService>()->GetOrUpdateContent(language);
    if (!content.Ok) co_return content;
    const auto setup = co_await CreateRodadaSetup(content.Data);
    if (!setup.Ok) co_return setup;

    // A run whose end never reached the server must not leave its score and its used continue to this one.
    PartidaResultadoResumo_ = nullptr;
    // Reached only when content and setup are both good; until then a failure leaves the earlier
    // run in place.
    Partida_ = New<MarathonPartida>(setup.Data, Configuration()->MarathonConfig->TempoMaximo, TimeSpan(), despesa,
                                    origin, tipoPartida);
    Partida_->SortearNovaRodada(1, /*manterConfiguracoes=*/false);
    co_return Success(EndPoints::Marathon_Play);
}

Task<ServiceResponse<Ref<MarathonPartida>>> MarathonService::ValidateRodada(std::string resposta,
                                                                            Ref<MarathonPartida> partida) {
    const auto answer = co_await Post<Response::MarathonPartida>(EndPoints::Marathon_Play,
                                                                 Request::MarathonRodadaRequest(resposta, partida));
    const auto judged = answer.Convert([](const Response::MarathonPartida& record) {
        return record.RodadaResultado->Resultado != Resultado::Unknown;
    });
    if (!judged.Ok) co_return judged;
    // An answer without a verdict has not been judged, and can be sent again.
    if (!judged.Data) co_return Failure(EndPoints::Marathon_Play);

    // Partida_ changes only after this conversion, so a failed request, a missing verdict or a bad
    // record leaves the held run as it was.
    const auto converted = answer.ToDomain(partida->RodadaSetup, partida);
    if (!converted.Ok) co_return converted;
    Partida_ = converted.Data;
    const bool wasWrong = Partida_->RespostaValida == MarathonRespostaStatus::Errada;
    // The number goes up whatever the verdict, and a wrong answer also keeps the round's
    // configuration. From round 4, a wrong answer leads to round 5 with manterConfiguracoes true,
    // and any other verdict to round 5 with it false.
    Partida_->SortearNovaRodada(partida->RodadaAtual->Numero + 1, /*manterConfiguracoes=*/wasWrong);
    co_return {Partida_, answer};
}

Task<ServiceResponse<Ref<Hint>>> MarathonService::PegarDica(Ref<MarathonPartida> partida) {
    Partida_ = partida;
    const Request::HintListRequest request(partida->RodadaAtual->Letra, partida->RodadaAtual->Categoria);
    const auto answer = co_await Post<Response::CategoriaComHintList>(EndPoints::Palavra_Hint, request);
    const auto hints = answer.ToDomain();
    if (!hints.Ok) co_return hints;
    // Only the first hint is used. An empty list is still a success, so callers must check the
    // data as well as the response.
    co_return {hints.Data.empty() ? nullptr : hints.Data.front(), answer};
}

Ref<Despesa> MarathonService::Pular(int currentPowerUpCost) {
    // Only the currency comes from the configuration; the amount is the caller's, so a cost that
    // changes during the run is charged as given.
    const CustoType currency = Configuration()->MarathonConfig->CustoPular->Tipo();
    return GetService<IPlayerService>()->FazerDespesa(New<Custo>(currency, currentPowerUpCost));
}

Ref<MarathonPartidaResultadoResumo> MarathonService::CriaResultado(const Ref<MarathonPartida>& partida) {
    // Stored before the early return, because TentarNovamente continues from Partida_ and needs
    // the run as it ended.
    Partida_ = partida;
    // The decision is made once per run: asking again neither checks the offer nor tags its event
    // a second time. After a continue, this returns the summary that TentarNovamente left, whose
    // state is Terminou, so a run is continued at most once.
    if (PartidaResultadoResumo_) return PartidaResultadoResumo_;

    const auto video = GetService<IQuilloAdService>()->GetPlacementService<IMarathonContinueRewardedService>();
    const bool canContinue = video->CanShowOffer(video->GetParams(partida), /*tagEvent=*/true);
    const auto state = canContinue ? MarathonResultadoState::PodeContinuar : MarathonResultadoState::Terminou;
    PartidaResultadoResumo_ =
        New<MarathonPartidaResultadoResumo>(partida->PlayerScore, state, /*assistiuRewarded=*/false);
    return PartidaResultadoResumo_;
}

Ref<MarathonPartida> MarathonService::TentarNovamente() {
    // Held locally because Partida_ is about to be replaced, while the new run is still copied
    // from the ended one.
    const auto ended = Partida_;
    TentandoNovamente_ = true;
    // Replaces the summary that offered the continue. AssistiuRewarded stays here until
    // TerminarPartida reads it.
    PartidaResultadoResumo_ = New<MarathonPartidaResultadoResumo>(ended->PlayerScore, MarathonResultadoState::Terminou,
                                                                  /*assistiuRewarded=*/true);

    const TimeSpan extraTime = Configuration()->MarathonConfig->TempoContinuar;
    // Id, setup, score, cost and origin carry over, so this is the same run with new time: both
    // time arguments are TempoContinuar, not the TempoMaximo of a fresh run.
    Partida_ = New<MarathonPartida>(ended->Id, ended->RodadaSetup, ended->PlayerScore, extraTime, extraTime,
                                    ended->CustoRetry, ended->Origin, ended->TipoPartida);
    // The server has yet to hear of the skips and hints since the last answer.
    Partida_->Despesas = ended->Despesas;
    // The round is drawn anew under the same number, since it was never answered: a run that ended
    // in round 7 goes on with round 7.
    Partida_->SortearNovaRodada(ended->RodadaAtual->Numero, /*manterConfiguracoes=*/false);
    return Partida_;
}

Task<ServiceResponse<Ref<MarathonPartidaResultado>>> MarathonService::TerminarPartida(Ref<MarathonPartida> partida) {
    Partida_ = partida;
    const auto answer = co_await Post<Response::MarathonPartidaResult>(EndPoints::Marathon_Terminar_Partida,
                                                                       Request::MarathonRodadaRequestResumo(partida));
    const auto missions = answer.Convert([](const auto& record) { return record.GetMissionResumo(); });
    // Has to be read before the summary is cleared below. A failed request returns before that
    // point, so a retry still knows that the run was continued.
    const bool wasContinued = PartidaResultadoResumo_ && PartidaResultadoResumo_->AssistiuRewarded;
    const auto result = ToDomainForPlayer(LocalPlayer(), answer, Configuration()->MarathonConfig, wasContinued);
    if (!missions.Ok) co_return missions;
    if (!result.Ok) co_return result;

    // Nothing is applied until both conversions have succeeded, so a bad answer changes neither
    // the missions nor the player.
    GetService<IMissionService>()->UpdateMissionProgress(missions.Data);
    PartidaResultadoResumo_ = nullptr;
    // The response is not checked: if this load fails, the earlier summary stays and the run still
    // counts as ended.
    co_await LoadResumo();
    // Marathon_ still shows the event from before this run; the flag makes the next GetMarathon
    // replace it.
    ShouldUpdateAfterMatch_ = true;
    ApplyRefresh(result.Data->PlayerRefresh);
    co_return result;
}

Ref<MarathonAnalytics> MarathonService::CreateAnalyticsData(int bestStreak, int correctAnswers, int totalCategories,
                                                            int skipsUsed) const {
    return New<MarathonAnalytics>(bestStreak, correctAnswers, totalCategories, skipsUsed);
}

// Shared by the boot, the refresh and the end of a run. A failure keeps the earlier summary and
// returns the error.
Task<ServiceResponse<Ref<MarathonResumo>>> MarathonService::LoadResumo() {
    const auto answer = co_await ApiCaller->Call<Response::MarathonResumo>(EndPoints::Marathon_Resumo);
    const auto resumo = answer.ToDomain(GetService<IEventsHallService>()->NotificationTracker());
    if (resumo.Ok) MarathonResumo_ = resumo.Data;
    co_return resumo;
}

// Takes the points from the player's result if there is one, otherwise from the player's own row
// in the ranking. A row with 340 points gives 340; with no result and no own row, the points stay
// 0.
Ref<MarathonResumo> MarathonService::ResumoOf(const IMarathon& marathon) const {
    int points = 0;
    if (marathon.PossuiResultado()) {
        points = marathon.Resultado->MelhorPontuacao;
    } else if (marathon.PossuiRanking()) {
        const auto isSelf = [player = LocalPlayer()](const auto& row) { return player->IsSelf(row); };
        if (const auto row = Lists::FirstOrDefault(marathon.Ranking->Players, isSelf)) points = row->Pontuacao;
    }
    // A summary built here never asks for a notification; LoadResumo is the path that consults the
    // notification tracker.
    return New<IMarathonResumo>(marathon.Status, points, marathon.TempoRestante(),
                                marathon.CooldownRetry->RemainingTime(), /*shouldShowNotification=*/false);
}

Task<ServiceResponse<Ref<MarathonRodadaSetup>>> MarathonService::CreateRodadaSetup(
    Ref<LanguageContent> languageContent) {
    // Works on a local copy, so that Conteudo_ is set only once the content has proved playable.
    // After that, later runs skip the request.
    auto conteudo = Conteudo_;
    if (!conteudo) {
        const auto answer = co_await ApiCaller->Call<Response::MarathonConteudo>(EndPoints::Marathon_Conteudo);
        const auto converted = answer.ToDomain(languageContent);
        if (!converted.Ok) co_return converted;
        conteudo = converted.Data;
    }

    const auto language = GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
    const auto contents = GetService<ILanguageContentService>();
    const auto setup =
        New<MarathonRodadaSetup>(language, languageContent, conteudo, contents->GetCategoriesLocalInfo(language),
                                 Bind(contents, &ILanguageContentService::UpdateCategoriesLocalInfo));
    // Content that cannot be played is not kept, so that a retry asks for it again.
    if (!setup->CanDraw()) co_return Failure(EndPoints::Marathon_Conteudo);
    Conteudo_ = conteudo;
    co_return {setup, Success(EndPoints::Marathon_Conteudo)};
}

}  // namespace Velkor::Quillo::Service
