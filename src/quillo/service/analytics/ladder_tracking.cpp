/*
 * Builds the analytics events for ladder rounds, ladder wins and the ranking, each sent as a
 * Catalogue entry plus a list of facts. LadderFacts and LadderWin hold the parts that several
 * events share, so a change there reaches each of those events. The ladder events read the round
 * result from the match, so they can run only once that result exists. Two of them go on after
 * sending: a finished round calls its repeat hook, and a reward is also passed to
 * CurrenciesReceived.
 */
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/liga/liga_resultado.h"
#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/service/analytics/analytics_mappings.h"
#include "quillo/service/analytics/i_tracker_context.h"
#include "quillo/service/analytics/quillo_analytics_service.h"
#include "quillo/service/analytics/shared_facts.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

using Key = AnalyticsKeys;

// Follows Ladder, Oponente, its PlayerPublico and RodadaResultado without a null check, so the
// match must have all of them. The round number is that of the result, not the match's own
// NumeroRodada.
Facts LadderFacts(const Ref<PartidaLadder>& partida) {
    return {
        MatchFacts(partida),
        Key::ladder_id(partida->Ladder->Id),
        Key::ladder_challenger(partida->Oponente->PlayerPublico->DisplayName()),
        Key::round_number(partida->RodadaResultado->Numero),
    };
}

}  // namespace

void QuilloAnalyticsService::arcade_round_completed(const Ref<PartidaLadder>& partida) {
    const RodadaResultado& round = *partida->RodadaResultado;
    // May be null, in which case ladder_progress is sent as NotApplicable instead of a rung
    // number.
    const Ref<RodadaLadder>& rung = partida->Ladder->RodadaAtual;
    const ArcadeOrigin payment = GetArcadeDespesaAnalyticsIdentifier(partida->Despesa);
    Send(Catalogue::arcade_round_completed,
         {LadderFacts(partida), OriginFacts(*partida), Key::ladder_progress(rung ? rung->Numero : NotApplicable),
          Key::round_id(round.Id), Key::round_time(round.TempoTotal),
          Key::round_result(GetRodadaResultadoAnalyticsIdentifier(round.ResultadoState)),
          Key::completed_date(DateTime::Now()), Key::acd_origin(static_cast<int>(payment)),
          Key::powerups_used(partida->PowerUpsUsados), EarningsFacts(round.PremiacaoRecebida), Player(), DailyGoal(),
          AdNetwork()});
    OnRepeatRoundLadderCompleted();
}

// Both win events take their facts from here, so they carry the same fields and differ only in
// name. The prize comes in as an argument and is not read from the round result.
Facts QuilloAnalyticsService::LadderWin(const Ref<PartidaLadder>& partida,
                                        const Ref<PremiacaoRecebida>& premiacao) const {
    // Unlike other events, these two give the screen of origin as the kind of challenge.
    return {LadderFacts(partida),
            FinalScore(*partida),
            Key::desafio_tipo(EnumName(partida->Origin)),
            EarningsFacts(premiacao),
            Player(),
            DailyGoal(),
            AdNetwork(),
            AppLanguage()};
}

// Only sends the event; the prize's currencies are booked by arcade_reward_received, not here.
void QuilloAnalyticsService::arcade_character_completed(const Ref<PartidaLadder>& partida,
                                                        const Ref<PremiacaoRecebida>& premiacao) {
    Send(Catalogue::arcade_character_completed, LadderWin(partida, premiacao));
}

void QuilloAnalyticsService::arcade_completed(const Ref<PartidaLadder>& partida,
                                              const Ref<PremiacaoRecebida>& premiacao) {
    Send(Catalogue::arcade_completed, LadderWin(partida, premiacao));
}

// Uses MatchFacts rather than LadderFacts, so neither ladder id nor challenger is sent, and the
// round number comes from the match. The round result is still needed for match_result.
void QuilloAnalyticsService::arcade_reward_received(const Ref<PartidaLadder>& partida,
                                                    const Ref<PremiacaoRecebida>& premiacao) {
    const int result = GetRodadaResultadoAnalyticsIdentifier(partida->RodadaResultado->ResultadoState);
    Send(
        Catalogue::arcade_reward_received,
        {MatchFacts(partida), Key::match_result(result), FinalScore(*partida), Key::round_number(partida->NumeroRodada),
         Key::powerups_used(partida->PowerUpsUsados), EarningsFacts(premiacao), Player(), AdNetwork()});
    // Ladder rewards are booked with the other event prizes, apart from what the round itself earns.
    CurrenciesReceived(premiacao, CurrencyReceivedOrigin::MarathonRanking);
}

void QuilloAnalyticsService::ranking_entered() {
    Send(Catalogue::ranking_entered, Player());
}

void QuilloAnalyticsService::ranking_started() {
    Send(Catalogue::ranking_started, Player());
}

void QuilloAnalyticsService::ranking_finished(const Ref<LigaResultado>& resultado) {
    Send(Catalogue::ranking_finished, {Player(), Key::final_position(resultado->Posicao)});
}

// The position is read from the local player's Liga, while ranking_finished takes it from the
// result it is given. PlayerLocal is null before login, so this needs a logged-in player with a
// Liga.
void QuilloAnalyticsService::ranking_reward_received(const Ref<PremiacaoRecebida>& premiacao) {
    Send(Catalogue::ranking_reward_received,
         {Player(), Key::final_position(context_->PlayerLocal()->Liga->Rank), EarningsFacts(premiacao)});
}

}  // namespace Velkor::Quillo::Service
