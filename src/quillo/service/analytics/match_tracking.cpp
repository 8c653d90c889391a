/*
 * Reports the life of a match, from creation and acceptance to the opening and completion of each
 * gameplay, for round-based, marathon, secret-word and consensus matches. Overloads of
 * gameplay_open and gameplay_complete send the same two events for the different modes, filling
 * fields a mode lacks with fixed values. Helpers at the top build the shared facts, and the
 * methods then update counters, call repeat hooks and report currencies where the mode requires
 * it. Secret-word and consensus completions also send an event of their own with the mode's
 * details.
 */
#include "base/strings.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_partida_resultado.h"
#include "quillo/domain/consensus/consensus_rodada_setup.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/partida_resumo.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/domain/secret_word/secret_word_partida_resultado.h"
#include "quillo/service/analytics/analytics_mappings.h"
#include "quillo/service/analytics/i_tracker_context.h"
#include "quillo/service/analytics/quillo_analytics_service.h"
#include "quillo/service/analytics/shared_facts.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

using Key = AnalyticsKeys;

/// Secret-word and consensus matches have no rounds, so their one gameplay has no round's identifier.
constexpr Guid NoRound;

/// When a match began that has lasted this long.
Facts BeganAgo(TimeSpan duration) {
    // The start is worked back from the clock: at 15:00, a duration of ten minutes gives 14:50. It
    // is therefore only as exact as the duration passed in.
    return Key::match_date(DateTime::Now() - duration);
}

Facts PlayedNow() {
    return Key::played_date(DateTime::Now());
}

/// The five verdicts of a round; a mode that has none passes no answers.
Facts AnswerFacts(const std::vector<Ref<CategoriaResposta>>& respostas = {}) {
    const auto verdict = [&](int index) {
        // The bounds test must precede the indexing, since a round may have fewer than five
        // answers. With three answers, verdicts 1 to 3 are real and 4 and 5 are NotApplicable; a
        // sixth answer would not be reported.
        if (index >= Lists::Count(respostas)) return NotApplicable;
        return GetAnswerAnalyticsIdentifier(respostas[index]->RespostaPlayer->Resultado);
    };
    return {Key::answer_result_1(verdict(0)), Key::answer_result_2(verdict(1)), Key::answer_result_3(verdict(2)),
            Key::answer_result_4(verdict(3)), Key::answer_result_5(verdict(4))};
}

/// What the start and the end of a secret-word match both report.
Facts GameplayFacts(const Ref<SecretWordPartida>& partida) {
    // The letter is the first one of the secret word, as Substring takes one character from
    // position 0.
    return {MatchFacts(partida), OriginFacts(*partida), CategoryFacts({partida->Categoria->Id}),
            Key::letter(Strings::Substring(partida->SecretWord->Texto(), 0, 1))};
}

// Leaves out the letter, unlike the other two overloads, so each caller adds its own Key::letter.
Facts GameplayFacts(const Ref<ConsensusPartida>& partida) {
    return {MatchFacts(partida), OriginFacts(*partida), CategoryFacts({partida->Rodada->Categoria->Id})};
}

// The category list is passed empty; only the current round's letter is taken from the round.
Facts GameplayFacts(const Ref<MarathonPartida>& partida) {
    return {MatchFacts(partida), OriginFacts(*partida), CategoryFacts({}), Key::letter(partida->RodadaAtual->Letra)};
}

Facts OpenedRound(Guid id, int number, TimeSpan time) {
    return {Key::round_id(id), Key::round_number(number), Key::round_time(time), PlayedNow()};
}

// Winning is tested first, so it outranks giving up: 2 for a win, 1 for a match given up, 0 for
// any other ending.
int ConsensusResult(const ConsensusPartida& partida) {
    if (partida.PlayerWon()) return 2;
    return partida.PlayerDesistiu() ? 1 : 0;
}

}  // namespace

void QuilloAnalyticsService::match_created(const Ref<Partida>& partida) {
    const bool againstFriend = IsAgainstFriend(*partida);
    Send(Catalogue::match_created,
         {MatchFacts(partida), OriginFacts(*partida), Key::match_opponent(againstFriend ? 1 : 0),
          Key::match_date(DateTime::Now()), DailyGoal(), AppLanguage(), FriendCount()});
    // During onboarding the event is still sent but the match does not reach OnPartidaStarted. The
    // friendly-game hook below has no such condition.
    if (!context_->IsOnboarding()) OnPartidaStarted();
    if (againstFriend) OnFriendlyGameStarted();
}

// Two dates are sent: the match's start, worked back from Duracao, and the acceptance, which is
// the moment of this call.
void QuilloAnalyticsService::match_accepted(const Ref<Partida>& partida) {
    Send(Catalogue::match_accepted, {MatchFacts(partida), OriginFacts(*partida), BeganAgo(partida->Duracao),
                                     Key::match_accepted_date(DateTime::Now()), DailyGoal()});
}

// Needs a round result, and the earnings are those of that last round, not a total for the match.
// No currencies are reported here, because gameplay_complete does so for each round.
void QuilloAnalyticsService::match_completed(const Ref<Partida>& partida) {
    const RodadaResultado& lastRound = *partida->RodadaResultado;
    Send(Catalogue::match_completed,
         {MatchFacts(partida), OriginFacts(*partida), Outcome(*partida), Key::match_time(partida->Duracao),
          BeganAgo(partida->Duracao), Key::completed_date(DateTime::Now()), Key::round_number(lastRound.Numero),
          EarningsFacts(lastRound.PremiacaoRecebida), Player(), DailyGoal(), FriendCount()});
}

void QuilloAnalyticsService::player_nudge(const Ref<PartidaResumo>& partida) {
    // The seconds component alone, not the total, is what the expiry has always meant here.
    Send(Catalogue::player_nudge, {MatchFacts(partida), Key::expire_time(partida->ExpiraEm().Seconds()),
                                   Key::rounds_played(partida->NumeroRodadas)});
}

void QuilloAnalyticsService::gameplay_tutorial_completed(GameMode gameMode) {
    Send(Catalogue::gameplay_tutorial_completed,
         {Key::game_mode(ParseGameModeToAnalyticsIdentifier(gameMode)), Player()});
}

// Reads the round about to be played from RodadaAtual, whereas gameplay_complete reads the
// finished one from RodadaResultado. Both must be set at their time.
void QuilloAnalyticsService::gameplay_open(const Ref<Partida>& partida) {
    const RodadaJogavel& round = *partida->RodadaAtual;
    Send(Catalogue::gameplay_open, {MatchFacts(partida), OriginFacts(*partida), BeganAgo(partida->Duracao),
                                    OpenedRound(round.Id, round.Numero, round.TempoDeJogo), Key::letter(round.Letra),
                                    CategoryFacts(IdsOf(round.Categorias)), Player(), DailyGoal()});
}

// The match date is simply now, as the gameplay is just opening; the matching gameplay_complete
// works it back from TempoTotal instead.
void QuilloAnalyticsService::gameplay_open(const Ref<MarathonPartida>& partida) {
    const MarathonRodada& round = *partida->RodadaAtual;
    Send(Catalogue::gameplay_open, {GameplayFacts(partida), Key::match_date(DateTime::Now()),
                                    OpenedRound(round.Id, round.Numero, partida->TempoPartida), Player(), DailyGoal()});
}

// Counted and saved on opening, so a match that is later abandoned still counts. Round-based
// matches are counted on completion instead.
void QuilloAnalyticsService::gameplay_open(const Ref<SecretWordPartida>& partida) {
    eventsCount_->AddGameplaySecretWord();
    SaveEventsCount();
    Send(Catalogue::gameplay_open, {GameplayFacts(partida), Key::match_date(DateTime::Now()),
                                    OpenedRound(NoRound, 0, partida->TempoPartida), Player(), DailyGoal()});
}

// Like the secret-word overload, this counts the match on opening and saves before sending. Round
// number 0 goes with NoRound here, while completion reports 1.
void QuilloAnalyticsService::gameplay_open(const Ref<ConsensusPartida>& partida) {
    eventsCount_->AddGameplayConsensus();
    SaveEventsCount();
    Send(Catalogue::gameplay_open, {GameplayFacts(partida), Key::letter(""), Key::match_date(DateTime::Now()),
                                    OpenedRound(NoRound, 0, partida->TempoPartida), Player(), DailyGoal()});
}

void QuilloAnalyticsService::gameplay_complete(const Ref<Partida>& partida) {
    const RodadaResultado& round = *partida->RodadaResultado;
    Send(Catalogue::gameplay_complete,
         {MatchFacts(partida), OriginFacts(*partida), BeganAgo(partida->Duracao), Key::letter(round.Letra),
          CategoryFacts(IdsOf(round.Respostas)), AnswerFacts(round.Respostas), EarningsFacts(round.PremiacaoRecebida),
          RoundExtras(round.Id, round.Numero, round.TempoTotal), Player()});

    // AddRound changes only the count in memory, so SaveEventsCount has to follow it. Both come
    // before the repeat hook, which keeps the count up to date when that hook runs.
    eventsCount_->AddRound();
    SaveEventsCount();
    OnRepeatGameplayCompleted();
    // Oponente is tested first because a match may have none, and its PlayerPublico is read
    // straight after. The hook gets the friend's id, so it can tell one friend from another.
    if (partida->Oponente && context_->IsFacebookFriend(partida->Oponente->PlayerPublico)) {
        OnRepeatMatchCompletedFacebookFriend(partida->Oponente->PlayerPublico->Id);
    }
    // The currency origin follows from the game mode here, since this overload serves more than
    // one; the secret-word and consensus overloads name theirs outright.
    CurrenciesReceived(round.PremiacaoRecebida, GameModeToCurrencyReceivedOrigin(partida->GameMode()), partida);
}

void QuilloAnalyticsService::gameplay_complete(const Ref<MarathonPartida>& partida) {
    // The run may yet be continued, so it is counted and its prize reported by marathon_round_completed.
    const MarathonRodada& round = *partida->RodadaAtual;
    // AnswerFacts without arguments gives five NotApplicable verdicts, and xp_earned is
    // NotApplicable too, in place of the EarningsFacts that other modes send.
    Send(Catalogue::gameplay_complete,
         {GameplayFacts(partida), BeganAgo(partida->TempoTotal), AnswerFacts(), Key::xp_earned(NotApplicable),
          RoundExtras(round.Id, round.Numero, partida->TempoTotal), Player()});
}

// One completion leads to four steps: the common event, the secret-word event, the repeat hook and
// the currencies. Callers should not call secret_word_round_completed themselves, or that event
// would be sent twice.
void QuilloAnalyticsService::gameplay_complete(const Ref<SecretWordPartida>& partida,
                                               const Ref<SecretWordPartidaResultado>& resultado) {
    Send(Catalogue::gameplay_complete,
         {GameplayFacts(partida), BeganAgo(partida->TempoPartida), AnswerFacts(),
          EarningsFacts(resultado->PremiacaoRecebida), RoundExtras(NoRound, 1, partida->TempoPartida), Player()});
    secret_word_round_completed(*partida, *resultado);
    OnRepeatGameplayCompleted();
    CurrenciesReceived(resultado->PremiacaoRecebida, CurrencyReceivedOrigin::SecretWord, partida);
}

// The match is taken from the result, so Partida must be set on it. The steps then follow the
// secret-word overload, with consensus_round_completed as the mode's own event.
void QuilloAnalyticsService::gameplay_complete(const Ref<ConsensusPartidaResultado>& resultado) {
    const Ref<ConsensusPartida>& partida = resultado->Partida;
    Send(Catalogue::gameplay_complete,
         {GameplayFacts(partida), Key::letter(partida->Rodada->Letra), BeganAgo(partida->TempoPartida), AnswerFacts(),
          EarningsFacts(resultado->PremiacaoRecebida), RoundExtras(NoRound, 1, partida->TempoPartida), Player()});
    consensus_round_completed(*resultado);
    OnRepeatGameplayCompleted();
    CurrenciesReceived(resultado->PremiacaoRecebida, CurrencyReceivedOrigin::Consensus, partida);
}

// Packs the round's details into the single user_extra_params field instead of giving each its own
// key. The daily goal is read and the date stamped at the moment of the call, so it should run as
// the round ends.
Facts QuilloAnalyticsService::RoundExtras(Guid roundId, int roundNumber, TimeSpan roundTime) const {
    return Key::user_extra_params(CreateExtraParams({
        {"round_id", ToParameter(roundId)},
        {"round_number", roundNumber},
        {"completed_daily", ToParameter(context_->IsDailyGoalCompleted())},
        {"played_date", ToParameter(DateTime::Now())},
        {"round_time", roundTime.ToString()},
    }));
}

// Sent from gameplay_complete. The match's own id serves as round_id here, while the common event
// carries NoRound.
void QuilloAnalyticsService::secret_word_round_completed(const SecretWordPartida& partida,
                                                         const SecretWordPartidaResultado& resultado) {
    // The colours stand for closeness: green counts near guesses, yellow those on the way, red the
    // far ones. Keep each key with its counter when editing.
    const std::string extras = CreateExtraParams({
        {"secret_word_result", partida.PlayerWon ? 1 : 0},
        {"secret_word_total_guesses", resultado.TotalGuesses},
        {"secret_word_green_guesses", resultado.NearGuesses},
        {"secret_word_yellow_guesses", resultado.OnTheWayGuesses},
        {"secret_word_red_guesses", resultado.FarGuesses},
        {"powerup_arrows_used", partida.PowerUpsUsados},
    });
    Send(Catalogue::secret_word_round_completed,
         {Key::round_id(partida.Id), Key::round_time(partida.TempoPartida), Key::lang(partida.Language->Code),
          Key::category_id(partida.Categoria->Id), EarningsFacts(resultado.PremiacaoRecebida),
          Key::user_extra_params(extras)});
}

void QuilloAnalyticsService::consensus_round_completed(const ConsensusPartidaResultado& resultado) {
    const ConsensusPartida& partida = *resultado.Partida;
    // Wrong guesses are derived, not stored: 9 attempts with 6 correct words give 3 wrong.
    // PlayerStatsConsensusResumo must be set on the result.
    const int guesses = resultado.PlayerStatsConsensusResumo->Tentativas;
    const std::string extras = CreateExtraParams({
        {"consensus_result", ConsensusResult(partida)},
        {"consensus_total_guesses", guesses},
        {"consensus_correct_guesses", resultado.PalavrasCorretas},
        {"consensus_wrong_guesses", guesses - resultado.PalavrasCorretas},
        {"consensus_remaining_attempts", partida.EnergiaRestante},
        {"powerup_consensus_size_qtd", partida.PowerUpsSizeUsados},
        {"powerup_consensus_hint_qtd", partida.PowerUpsHintUsados},
        {"consensus_points", partida.Pontuacao()},
    });
    // As in the secret-word event, round_id is the match's id, and the mode's counts travel
    // together in user_extra_params.
    Send(Catalogue::consensus_round_completed,
         {Key::round_id(partida.Id), Key::round_time(partida.TempoPartida), Key::lang(partida.Language->Code),
          Key::category_id(partida.Rodada->Categoria->Id), EarningsFacts(resultado.PremiacaoRecebida),
          Key::user_extra_params(extras)});
}

}  // namespace Velkor::Quillo::Service
