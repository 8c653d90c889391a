/*
 * Talks to the server for the secret word mode: it offers categories, starts a match, rates
 * guesses and closes the match with its prize. SetCategoria has to come before GetPartida, which
 * sends the chosen category. The match is kept in Partida_ and replaced by whichever match the
 * caller passes in later. Offers of categories are held per language, and a stored document counts
 * guesses for the power-up reminder.
 */
#include "quillo/service/secret_word/secret_word_service.h"
#include "quillo/service/player/player_answer.h"

#include "base/logging.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/secret_word/guess.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/domain/secret_word/secret_word_partida_resultado.h"
#include "quillo/domain/secret_word/secret_word_rodada_setup.h"
#include "quillo/domain/secret_word/secret_word_tooltip_settings.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/model/secret_word/palavra_secreta.h"
#include "quillo/service/model/secret_word/secret_word_requests.h"
#include "quillo/service/string_utils.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

void SecretWordService::LoadData() {
    SecretWordTooltipSettings_ = LoadOrCreateDocument<SecretWordTooltipSettings>();
}

Task<ServiceResponse<Ref<SecretWordRodadaSetup>>> SecretWordService::GetSecretWordRodadaSetup(Ref<ILanguage> language) {
    // A held offer needs no server call, so the response carries a success made on the spot.
    if (const auto held = ContentByLanguage_.find(language->Code); held != ContentByLanguage_.end()) {
        co_return {held->second, Success(EndPoints::Secret_Word_Conteudo)};
    }
    // The server's answer is converted against the language's content, so that content is needed
    // first. When it cannot be had, the request ends before the server is asked for categories.
    const auto content = co_await GetService<ILanguageContentService>()->GetOrUpdateContent(language);
    if (!content.Ok) co_return content;
    const auto answer = co_await Post<Response::PalavraSecretaConteudo>(EndPoints::Secret_Word_Conteudo,
                                                                        Request::SecretWordConteudoRequest(language));
    const auto conteudo = answer.ToDomain(language, content.Data);
    if (!conteudo.Ok) co_return conteudo;

    const auto setup = New<SecretWordRodadaSetup>(language, conteudo.Data);
    // Content that cannot be played is not kept, so that a retry asks for it again.
    if (!setup->CanDraw()) co_return Failure(EndPoints::Secret_Word_Conteudo);
    // Two requests for one language can both miss the map while they wait. try_emplace keeps the
    // setup that was stored first and returns it to the later request too, so both callers hold
    // the same offer.
    co_return {ContentByLanguage_.try_emplace(language->Code, setup).first->second, answer};
}

void SecretWordService::SetCategoria(const Ref<Categoria>& categoria) {
    // A null category is logged and otherwise ignored, which leaves the earlier choice standing.
    if (!categoria) return Log::E(this, InvalidOperationError("Nao é possível começar uma partida sem categoria"));
    Categoria_ = categoria;
}

Task<ServiceResponse<>> SecretWordService::GetPartida(Ref<ILanguage> language, Ref<Despesa>,
                                                      SceneAnalyticsIdentifier origin,
                                                      TipoPartidaAnalyticsIdentifier tipoPartida) {
    const auto content = co_await GetService<ILanguageContentService>()->GetOrUpdateContent(language);
    if (!content.Ok) co_return content;
    const auto answer = co_await Post<Response::PalavraSecretaPartida>(
        EndPoints::Secret_Word_Partida, Request::SecretWordPartidaRequest(Categoria_, language));
    const auto letterReveal = Configuration()->SecretWord->PowerUpLetterRevealConfig;
    const auto converted = answer.ToDomain(language, content.Data, letterReveal, origin, tipoPartida);
    if (!converted.Ok) co_return converted;
    // Reached only after the content, the call and the conversion have succeeded. Until then
    // Partida still gives the previous match.
    Partida_ = converted.Data;
    co_return answer;
}

Ref<Guess> SecretWordService::GetInitialGuess() const {
    return New<Guess>()->SetAsInitialGuess();
}

Task<ServiceResponse<Ref<Guess>>> SecretWordService::ValidateGuess(std::string guessText,
                                                                   Ref<SecretWordPartida> partida) {
    // The caller's match becomes the current one before the call, and stays so if the call fails.
    Partida_ = partida;
    // The normalized text is used both for the request and for building the Guess, so the two
    // agree on the word that was rated.
    const std::string guess = StringUtils::NormalizeString(guessText);
    const auto answer = co_await Post<Response::PalavraSecretaTentativa>(
        EndPoints::Secret_Word_Play, Request::SecretWordPalavraRequest(guess, partida));
    co_return answer.ToDomain(Configuration()->SecretWord, guess, partida);
}

Task<ServiceResponse<Ref<SecretWordPartidaResultado>>> SecretWordService::TerminarPartida(
    Ref<SecretWordPartida> partida) {
    Partida_ = partida;
    // The request is built from the match, so the match is finalized first. A failed call does not
    // undo this.
    partida->FinalizaPartida();
    const auto answer = co_await Post<Response::PalavraSecretaPartidaResultado>(
        EndPoints::Secret_Word_Terminar_Partida, Request::SecretWordPartidaResultadoRequest(partida));
    // The result and the mission progress come in one answer, and both are converted before
    // anything is applied. If either is bad, the missions and the player stay as they were and the
    // caller gets the failure.
    const auto result = ToDomainForPlayer(LocalPlayer(), answer, partida);
    const auto missions = answer.Convert([](const auto& record) { return record.GetMissionResumo(); });
    if (!result.Ok) co_return result;
    if (!missions.Ok) co_return missions;

    GetService<IMissionService>()->UpdateMissionProgress(missions.Data);
    ApplyRefresh(result.Data->PlayerRefresh);
    TrackLevelUpIn(result.Data->PremiacaoRecebida);
    co_return result;
}

bool SecretWordService::CanShowPowerUpTooltip() const {
    return SecretWordTooltipSettings_->CanShowHintTooltip();
}

void SecretWordService::IncreaseSubmitCounter() {
    SecretWordTooltipSettings_->AddSubmit();
    // Saved after each guess, so the count towards the reminder survives a restart.
    SaveDocument(SecretWordTooltipSettings_);
}

}  // namespace Velkor::Quillo::Service
