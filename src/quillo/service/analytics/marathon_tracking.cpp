/*
 * Reports a marathon from opening it, through answers and paid continues, to the end of a run and
 * its prizes. RankIn and RunFacts supply the facts that several events share, one from the ranking
 * and the other from the run and its tallies. Continuing a run also reports a spend, while
 * completing one and receiving a prize also report currencies earned. The opening events
 * dereference the local player, so they need a login first.
 */
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/gameplay/powerup_type.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_partida_resultado.h"
#include "quillo/domain/marathon/marathon_ranking.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/domain/marathon/marathon_stats.h"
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

// NotApplicable covers two cases: the marathon has no ranking, or the ranking has no row for this
// player. A player whose row has Posicao 7 is reported as 7.
Facts RankIn(const Marathon& marathon, const PlayerLocal& player) {
    if (!marathon.Ranking) return Key::mtn_rank(NotApplicable);
    // The first row that IsSelf accepts wins; without one the result is null, which the next line
    // tests.
    const auto row =
        Lists::FirstOrDefault(marathon.Ranking->Players, [&](const auto& each) { return player.IsSelf(each); });
    return Key::mtn_rank(row ? row->Posicao : NotApplicable);
}

// Letter, category and score come from the match as it stands now, the streak and counts from the
// tallies passed in. RodadaAtual, its Categoria and PlayerScore must all be set.
Facts RunFacts(const MarathonPartida& partida, const MarathonAnalytics& analytics) {
    return {
        Key::letter(partida.RodadaAtual->Letra),
        Key::category_id(partida.RodadaAtual->Categoria->Id),
        Key::round_score(partida.PlayerScore->Pontuacao),
        Key::round_best_streak(analytics.BestStreak),
        Key::qtd_correct(analytics.CorrectAnswers),
        Key::qtd_categories(analytics.TotalCategories),
        Key::skips_used(analytics.SkipsUsed),
    };
}

}  // namespace

void QuilloAnalyticsService::marathon_opened(const Ref<Marathon>& marathon) {
    Send(Catalogue::marathon_opened,
         {RankIn(*marathon, *context_->PlayerLocal()), MarathonPoints(), Player(), AppLanguage()});
}

// The round's id is passed in by the caller and not read from the match. The origin argument goes
// out as its enum number, so reordering MarathonOrigin would change what is reported.
void QuilloAnalyticsService::marathon_round_open(const Ref<MarathonPartida>& partida, MarathonOrigin origin,
                                                 Guid roundId, const Ref<Marathon>& marathon) {
    Send(Catalogue::marathon_round_open,
         {Key::mtn_origin(static_cast<int>(origin)), Key::round_id(roundId), OriginFacts(*partida),
          RankIn(*marathon, *context_->PlayerLocal()), MarathonPoints(), Player(), AppLanguage()});
}

void QuilloAnalyticsService::marathon_answer(bool correct, const std::string& letter, Guid categoryId,
                                             int currentScore) {
    // A correct answer is sent as 0 and a wrong one as 1, so the bool cannot simply be cast.
    Send(Catalogue::marathon_answer,
         {Key::mtn_answer(correct ? 0 : 1), Key::letter(letter), Key::category_id(categoryId),
          Key::round_score(currentScore), MarathonPoints(), Player(), AppLanguage()});
}

void QuilloAnalyticsService::marathon_round_continue(const Ref<MarathonPartida>& partida, const Ref<Custo>& custo,
                                                     const Ref<MarathonAnalytics>& analytics,
                                                     SceneAnalyticsIdentifier origin) {
    // The run's score is added to the event points held by the context: with 120 points and a run
    // at 35, mtn_score is 155.
    const int pointsWithRun = context_->MarathonPoints() + partida->PlayerScore->Pontuacao;
    Send(Catalogue::marathon_round_continue,
         {RunFacts(*partida, *analytics), Key::mtn_score(pointsWithRun), Player(), AppLanguage()});

    // A continue is also reported as a power-up purchase. UseIn fills in the match, category and
    // letter; language and round id are set afterwards, and all must be in place before
    // currency_spent takes the use with its cost.
    const MarathonRodada& round = *partida->RodadaAtual;
    PowerupUse use = UseIn(partida, PowerupType::MarathonContinue, {round.Categoria->Id}, round.Letra);
    use.Language = context_->AppLanguageCode();
    use.RoundId = round.Id;
    currency_spent(use, *custo, origin);
}

void QuilloAnalyticsService::marathon_round_completed(const Ref<MarathonPartida>& partida,
                                                      const Ref<MarathonAnalytics>& analytics,
                                                      const Ref<MarathonPartidaResultado>& resultado) {
    // Here mtn_score is the score in the result's ranking entry, not a sum worked out as in
    // marathon_round_continue. PlayerRanking and Stats must be set on the result.
    Send(Catalogue::marathon_round_completed,
         {RunFacts(*partida, *analytics), Key::mtn_score(resultado->PlayerRanking->Pontuacao),
          Key::mtn_time(resultado->Stats->MaiorTempo), EarningsFacts(resultado->PremiacaoRecebida), Player(),
          AppLanguage()});
    OnRepeatGameplayCompleted();
    CurrenciesReceived(resultado->PremiacaoRecebida, CurrencyReceivedOrigin::Marathon, partida);
}

void QuilloAnalyticsService::marathon_prize(int bestStreak, const Ref<PremiacaoRecebida>& premiacao) {
    // The event has room for one collectible, so only the first is named; a null prize or one
    // without collectibles gives a default Guid. The null test must come first, as the later ones
    // read the prize.
    const Guid firstCollectible =
        premiacao && premiacao->PossuiCollectibles() ? premiacao->Collectibles.front()->Id : Guid();
    Send(Catalogue::marathon_prize,
         {Key::best_streak(bestStreak), EarningsFacts(premiacao), Key::collectible_unlocked(firstCollectible),
          MarathonPoints(), Player(), AppLanguage()});
    // The event above has already gone out, so an empty or null prize is still recorded; only the
    // follow-up reports are skipped.
    if (!premiacao || !premiacao->PossuiRecompensa()) return;

    const auto& progress = premiacao->ProgressaoPremiacaoProgressaoXp;
    if (progress && progress->SubiuDeNivel()) level_up(premiacao);
    // Each collectible gets its own report here: with two in the prize, marathon_prize names the
    // first and this loop reports both.
    for (const Ref<CollectibleResumo>& collectible : premiacao->Collectibles) collectible_unlocked(collectible);
    CurrenciesReceived(premiacao, CurrencyReceivedOrigin::MarathonRanking);
}

}  // namespace Velkor::Quillo::Service
