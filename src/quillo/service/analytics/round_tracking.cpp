/*
 * Turns moments of a match, from the category shuffle and letter wheel to the end of a round and
 * the marking of its answers, into analytics events. Each method gathers facts from the domain
 * objects it receives and passes them to Send with the matching Catalogue entry. The partida holds
 * a round in three forms, and each event reads the one for its stage: RodadaCreator during set-up,
 * RodadaAtual when a round ends, RodadaResultado for marked answers. These are dereferenced
 * without a check, so a caller must send an event while its form is set.
 */
#include "quillo/domain/collectibles/player_collectible.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/domain/secret_word/secret_word_rodada_setup.h"
#include "quillo/service/analytics/analytics_mappings.h"
#include "quillo/service/analytics/quillo_analytics_service.h"
#include "quillo/service/analytics/shared_facts.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

using Key = AnalyticsKeys;

Facts SetupFacts(const Ref<Partida>& partida) {
    const RodadaSetup& setup = *partida->RodadaCreator;
    // CategoriasEscolhidas are the categories chosen for the round, unlike the secret word event,
    // which lists the drawn ones.
    return {MatchFacts(partida), Key::round_number(setup.Numero), Key::letter(setup.Letra),
            CategoryFacts(IdsOf(setup.CategoriasEscolhidas))};
}

/// `ender` is the player whose timer skin ended the round, or null.
Facts RoundEndFacts(const Ref<Partida>& partida, TimeSpan roundTime, const Ref<PartidaPlayer>& ender) {
    const RodadaJogavel& round = *partida->RodadaAtual;
    // The caller supplies the time because the events measure different things: duda_used passes
    // TempoDeJogo, the other two TempoDisponivel. A null ender still yields a collectible_duda
    // fact, with an empty string.
    return {MatchFacts(partida), Key::round_id(round.Id), Key::round_number(round.Numero), Key::round_time(roundTime),
            Key::collectible_duda(ender ? ender->PlayerPublico->Collectibles->Timer : "")};
}

}  // namespace

void QuilloAnalyticsService::categories_shuffle_complete(const Ref<Partida>& partida) {
    Send(Catalogue::categories_shuffle_complete, SetupFacts(partida));
}

void QuilloAnalyticsService::categories_shuffle_continue(const Ref<Partida>& partida) {
    // No category was picked in this overload, so a default Guid fills category_selected and the
    // event keeps that key in both overloads.
    Send(Catalogue::categories_shuffle_continue, {SetupFacts(partida), Key::category_selected(Guid())});
}

// Secret word rounds come without a Partida, so MatchFacts cannot be used: the mode is fixed, the
// round number is 0 and the language comes from the setup itself.
void QuilloAnalyticsService::categories_shuffle_continue(const Ref<Categoria>& categoriaEscolhida,
                                                         const Ref<SecretWordRodadaSetup>& rodadaSetup) {
    Send(Catalogue::categories_shuffle_continue,
         {Key::game_mode(ParseGameModeToAnalyticsIdentifier(GameMode::SecretWord)), Key::round_number(0),
          Key::match_language(rodadaSetup->Language->Code), CategoryFacts(IdsOf(rodadaSetup->CategoriasSorteadas)),
          Key::category_selected(categoriaEscolhida->Id)});
}

void QuilloAnalyticsService::letterwheel_complete(const Ref<Partida>& partida) {
    // The cast gives null for a match that is not a ladder, and the number then comes from the
    // round setup.
    const auto ladder = partida.As<PartidaLadder>();
    const int roundNumber = ladder ? ladder->NumeroRodada : partida->RodadaCreator->Numero;
    // SetupFacts already holds a round_number from the setup, so the list carries the key twice.
    // With a setup Numero of 1 and a ladder NumeroRodada of 7, it holds 1 and then 7.
    // RodadaCreator must be set for ladder matches too.
    Send(Catalogue::letterwheel_complete, {SetupFacts(partida), Key::round_number(roundNumber)});
}

void QuilloAnalyticsService::letter_shuffle(const std::string& letter, int quantidade) {
    Send(Catalogue::letter_shuffle, {Key::letter(letter), Key::powerups_used(quantidade), Player()});
}

void QuilloAnalyticsService::duda_used(const Ref<Partida>& partida) {
    Send(Catalogue::duda_used, RoundEndFacts(partida, partida->RodadaAtual->TempoDeJogo, partida->Player));
}

// Mirrors duda_used from the other side: the timer skin reported is the opponent's.
void QuilloAnalyticsService::duda_received(const Ref<Partida>& partida) {
    Send(Catalogue::duda_received, RoundEndFacts(partida, partida->RodadaAtual->TempoDisponivel, partida->Oponente));
}

// Differs from duda_received only in the event and in reporting the local side's timer skin.
void QuilloAnalyticsService::time_finished(const Ref<Partida>& partida) {
    Send(Catalogue::time_finished, RoundEndFacts(partida, partida->RodadaAtual->TempoDisponivel, partida->Player));
}

void QuilloAnalyticsService::category_answer_result(const Ref<Partida>& partida, const Ref<Categoria>& categoria,
                                                    const Ref<Resposta>& resposta) {
    // The letter is read from RodadaResultado, so the result must exist before this is sent. A
    // rare answer shows up twice, in answer_result through its mapped identifier and in
    // answer_rare as true.
    Send(Catalogue::category_answer_result,
         {MatchFacts(partida), Key::category_id(categoria->Id), Key::letter(partida->RodadaResultado->Letra),
          Key::answer_result(static_cast<float>(GetAnswerAnalyticsIdentifier(resposta->Resultado))),
          Key::answer_rare(resposta->Resultado == Resultado::Raro)});
}

void QuilloAnalyticsService::trash_clicked(GameMode gameMode) {
    Send(Catalogue::trash_clicked, Key::game_mode(ParseGameModeToAnalyticsIdentifier(gameMode)));
}

}  // namespace Velkor::Quillo::Service
