/*
 * Starts, opens and plays classic matches: it readies the language's content, calls the server and
 * turns the answer into a Partida. A match can be created on the device with a round still to be
 * set up; PrepararRodada then gives the round its hints and TerminarRodada sends it, after which
 * the caller gets the match as the server returned it. The methods ending in PosConteudo rely on
 * the content being there, so their callers await EnsureContent first. A failed step is returned
 * to the caller at once.
 */
#include "quillo/service/partida/gameplay_classic_service.h"

#include "base/errors.h"
#include "base/lists.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/partida/categoria_jogavel.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/partida_identificavel.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_identificavel.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/model/content/content_requests.h"
#include "quillo/service/model/content/conteudo.h"
#include "quillo/service/model/partida/partida.h"
#include "quillo/service/model/partida/rodada_request.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/service/player/player_answer.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

namespace {

using PartidaTask = IGameplayClassicService::PartidaTask;

// Gives the expense back for an answer that is not Ok, whether the failure lies in the content,
// the opponent or the match itself. A null expense means that there is nothing to undo.
PartidaTask UndoIfFailed(Ref<Despesa> despesa, PartidaTask start) {
    const auto response = co_await start;
    if (!response.Ok && despesa) despesa->Desfazer();
    co_return response;
}

// While a round is being set up, its letter and chosen categories are still with the creator;
// after that they are read from RodadaAtual.
Request::HintListRequest HintRequestFor(const Partida& partida) {
    if (partida.CriandoRodada()) return {partida.RodadaCreator->Letra, partida.RodadaCreator->CategoriasEscolhidas};
    return {partida.RodadaAtual->Letra, partida.RodadaAtual->Categorias};
}

/// The hints, when there is one for each category asked: a round needs them all. Checked before the round is touched,
/// so that the setup is concluded once, however often the player tries again.
std::vector<Ref<Hint>> HintForEach(std::vector<Ref<Hint>> hints, const Request::HintListRequest& request) {
    // Goes by the categories asked, not by the hints: with three asked and hints for two, the
    // third throws, while a hint for a category not asked is passed on with the rest.
    for (const auto& asked : request.Categorias) {
        const bool answered =
            Lists::Any(hints, [&](const Ref<Hint>& hint) { return hint->CategoriaId == asked->Categoria; });
        if (!answered) throw InvalidOperationError("No hint for the category " + asked->Categoria.ToString());
    }
    return hints;
}

}  // namespace

PartidaTask GameplayClassicService::DesafiarPlayer(Ref<Despesa> despesa, Ref<ILanguage> language, GameMode gameMode,
                                                   Ref<PlayerIdentificavel> oponente, SceneAnalyticsIdentifier origin,
                                                   TipoPartidaAnalyticsIdentifier tipoPartida) {
    return UndoIfFailed(despesa, Challenge({language, gameMode, origin, tipoPartida}, oponente));
}

PartidaTask GameplayClassicService::IniciarPartidaAleatoria(Ref<Despesa> despesa, Ref<ILanguage> language,
                                                            GameMode gameMode, SceneAnalyticsIdentifier origin,
                                                            TipoPartidaAnalyticsIdentifier tipoPartida) {
    return UndoIfFailed(despesa, GetRandom({language, gameMode, origin, tipoPartida}));
}

// Works both for a round being set up and for one that already exists. Until the hints have been
// checked the match is not altered, so after a failure the same call can be repeated. The match
// returned is the one given, changed in place.
PartidaTask GameplayClassicService::PrepararRodada(Ref<Partida> partida) {
    const auto request = HintRequestFor(*partida);
    const auto answer = co_await Post<Response::CategoriaComHintList>(EndPoints::Palavra_Hint, request);
    const auto hints = answer.Convert(
        [&](const Response::CategoriaComHintList& record) { return HintForEach(record.ToDomain(), request); });
    if (!hints.Ok) co_return hints;
    if (partida->CriandoRodada()) {
        partida->CriarRodada(hints.Data);
    } else {
        partida->RodadaAtual->SetHints(hints.Data);
    }
    co_return {partida, answer};
}

PartidaTask GameplayClassicService::TerminarRodada(Ref<Partida> partida) {
    if (const auto content = co_await EnsureContent(partida->Language); !content.Ok) co_return content;
    co_return co_await TerminarRodadaPosConteudo(partida);
}

// Sends the round and applies what comes back. Both conversions are made and checked before the
// daily goal, the missions, the finished matches or the player are touched, so an answer that
// cannot be read leaves them as they were.
PartidaTask GameplayClassicService::TerminarRodadaPosConteudo(Ref<Partida> partida) {
    const auto bots = Configuration()->BotConfig;
    // The configured bot goes with the request only during the onboarding, and only when there is
    // one; otherwise the request gets null.
    const auto bot = IsOnboarding() && bots->PossuiBot() ? bots->PlayerBot : nullptr;
    const auto answer = co_await Post<Response::Partida>(EndPoints::Partida_Play, Request::RodadaRequest(partida, bot));
    const auto missions = answer.Convert([](const Response::Partida& record) { return record.GetMissionResumo(); });
    const auto languages = GetService<ILanguageService>();
    const auto player = LocalPlayer();
    const TimeSpan playTime = partida->RodadaAtual->TempoRealDeJogo;
    const auto converted = ConvertForPlayer(player, answer, [&](const Response::Partida& record) {
        const auto played = record.ToDomain(languages, player, partida->Origin, partida->TipoPartida, playTime);
        // The round just sent comes back with its result, which all that follows reads.
        NotNull(played->RodadaResultado, "rodadaResultado");
        return played;
    });
    if (!missions.Ok) co_return missions;
    if (!converted.Ok) co_return converted;

    GetService<IDailyGoalService>()->JogouPartida();
    GetService<IMissionService>()->UpdateMissionProgress(missions.Data);
    const auto& played = converted.Data;
    // Asks the match that was sent, not the one that came back. One just created is tracked as
    // such; any other goes to the finished matches.
    if (partida->RecemCriada()) {
        Tracker()->match_created(played);
    } else {
        GetService<IPartidaService>()->AddPartidaTerminada(played);
    }
    ApplyRefresh(played->PlayerRefresh);
    TrackLevelUpIn(played->RodadaResultado->PremiacaoRecebida);
    co_return {played, answer};
}

PartidaTask GameplayClassicService::AbrirPartida(Ref<PartidaIdentificavel> partida, SceneAnalyticsIdentifier origin,
                                                 TipoPartidaAnalyticsIdentifier tipoPartida) {
    if (const auto content = co_await EnsureContent(partida->Language); !content.Ok) co_return content;
    co_return co_await GetPartidaPosConteudo(partida, origin, tipoPartida);
}

PartidaTask GameplayClassicService::GetPartidaPosConteudo(Ref<PartidaIdentificavel> partida,
                                                          SceneAnalyticsIdentifier origin,
                                                          TipoPartidaAnalyticsIdentifier tipoPartida) {
    const auto answer = co_await ApiCaller->Call<Response::Partida>(EndPoints::Partida_Get,
                                                                    HttpData().AddField("partida", partida->Id));
    const auto refresh = ConvertForPlayer(LocalPlayer(), answer,
                                          [](const Response::Partida& record) { return record.GetPlayerRefresh(); });
    if (!refresh.Ok) co_return refresh;
    // Applied before the match is converted, and LocalPlayer() is called again afterwards, so the
    // conversion starts from the refreshed player.
    ApplyRefresh(refresh.Data);
    const auto opened = answer.ToDomain(GetService<ILanguageService>(), LocalPlayer(), origin, tipoPartida, TimeSpan());
    // Opening a match counts as accepting it only in its first round; opening it in a later round
    // is not tracked here.
    if (opened.Ok && opened.Data->IsPrimeiraRodada()) Tracker()->match_accepted(opened.Data);
    co_return opened;
}

// Looks up the opponent's public profile first, since the new match needs the full player and not
// just the id. On success the result pairs the created match with the answer of that lookup.
PartidaTask GameplayClassicService::Challenge(Wish wish, Ref<PlayerIdentificavel> oponente) {
    const auto answer = co_await ApiCaller->Call<Response::PlayerPublico>(
        EndPoints::Player_Publico, HttpData().AddField("oponente", oponente->Id));
    const auto oponenteAchado = answer.ToDomain();
    if (!oponenteAchado.Ok) co_return oponenteAchado;
    const auto created = co_await CriarPartida(wish, oponenteAchado.Data, /*tutorial=*/false);
    if (!created.Ok) co_return created;
    co_return {created.Data, answer};
}

// Has three successful outcomes: a tutorial match made on the device, a match joined on the
// server, or a new one with no opponent.
PartidaTask GameplayClassicService::GetRandom(Wish wish) {
    if (const auto content = co_await EnsureContent(wish.Language); !content.Ok) co_return content;
    const Request::PartidaRandomConfig matchConfig(wish.Language, wish.GameMode);
    // The onboarding never asks the server for a match, so a success is made up for the result.
    if (IsOnboarding()) {
        co_return {CriarPartidaPosConteudo(wish, nullptr, /*tutorial=*/true), Success(EndPoints::Partida_Random)};
    }

    const auto answer = co_await ApiCaller->Call<Response::Partida>(EndPoints::Partida_Random,
                                                                    HttpData().AddField("matchConfig", matchConfig));
    // Must precede the test of the record: a failed answer without a record would otherwise be
    // taken for an empty queue and start a new match.
    if (!answer.Ok) co_return answer;
    // With nobody waiting for an opponent, the player sets up a match for somebody else to join.
    if (!answer.Record) co_return {CriarPartidaPosConteudo(wish, nullptr, /*tutorial=*/false), answer};

    const auto refresh = ConvertForPlayer(LocalPlayer(), answer,
                                          [](const Response::Partida& record) { return record.GetPlayerRefresh(); });
    if (!refresh.Ok) co_return refresh;
    ApplyRefresh(refresh.Data);
    const auto joined =
        answer.ToDomain(GetService<ILanguageService>(), LocalPlayer(), wish.Origin, wish.TipoPartida, TimeSpan());
    if (joined.Ok) Tracker()->match_accepted(joined.Data);
    co_return joined;
}

PartidaTask GameplayClassicService::CriarPartida(Wish wish, Ref<PlayerPublico> oponente, bool tutorial) {
    const auto content = co_await EnsureContent(wish.Language);
    if (!content.Ok) co_return content;
    co_return {CriarPartidaPosConteudo(wish, oponente, tutorial), content};
}

// Builds the match on the device, with round 1 and the local player in first place. Without an
// opponent the second place stays null. The setup draws on the stored content, so EnsureContent
// must have succeeded for this language before the call.
Ref<Partida> GameplayClassicService::CriarPartidaPosConteudo(const Wish& wish, const Ref<PlayerPublico>& oponente,
                                                             bool tutorial) {
    const auto contents = GetService<ILanguageContentService>();
    const auto setup = RodadaSetupHandler_.CreateRodadaSetup(
        wish.Language, contents->GetContent(wish.Language), contents->GetCategoriesLocalInfo(wish.Language),
        Bind(contents, &ILanguageContentService::GetShuffledLetters),
        Bind(contents, &ILanguageContentService::UpdateCategoriesLocalInfo), /*roundNumber=*/1,
        LocalPlayer()->Level->CurrentLevel, Configuration()->XpRoadConfig->Enabled, tutorial, GetDificuldade());
    return New<Partida>(wish.GameMode, wish.Language, New<PartidaPlayer>(LocalPlayer(), 0),
                        oponente ? New<PartidaPlayer>(oponente, 0) : nullptr, setup, wish.Origin, wish.TipoPartida);
}

// With 0 matches counted the result is VeryEasy, with 1 or more it is Unknown. The count is the
// analytics service's own, so whatever resets it brings the easy first match back.
DificuldadeCategoria GameplayClassicService::GetDificuldade() const {
    const bool isFirstMatch = Tracker()->EventsCount()->Partidas < 1;
    return isFirstMatch ? DificuldadeCategoria::VeryEasy : DificuldadeCategoria::Unknown;
}

Task<ServiceResponse<>> GameplayClassicService::EnsureContent(Ref<ILanguage> language) {
    co_return co_await GetService<ILanguageContentService>()->GetOrUpdateContent(language);
}

bool GameplayClassicService::IsOnboarding() const {
    return GetService<ITutorialService>()->OnboardingTutorial()->Ongoing;
}

}  // namespace Velkor::Quillo::Service
