/*
 * Reports what players do around a match and with each other: sharing, playing again, reporting
 * words or users, adding friends, and opening or editing profiles. The shares of single modes
 * first go through share_game, which sends the events common to every share and asks ShareOutcome
 * for the result in a form that fits the kind of match; then they add an event of their own. The
 * methods change no player or match, so what they report is the state at the time of the call.
 */
#include "base/strings.h"
#include "quillo/domain/avatar/avatar.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_partida_resultado.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_partida_resultado.h"
#include "quillo/domain/marathon/marathon_ranking.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/domain/marathon/marathon_stats.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/domain/secret_word/secret_word_partida_resultado.h"
#include "quillo/domain/social/friend_list.h"
#include "quillo/service/analytics/analytics_mappings.h"
#include "quillo/service/analytics/i_tracker_context.h"
#include "quillo/service/analytics/quillo_analytics_service.h"
#include "quillo/service/analytics/shared_facts.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

// The match's runtime type decides which facts describe the result, so that differently played
// modes fill the same keys. A Partida must already have its RodadaResultado, which is read without
// a check.
Facts QuilloAnalyticsService::ShareOutcome(const Ref<PartidaIdentificavel>& partida) const {
    if (const auto match = partida.As<Partida>()) {
        return {Outcome(*match), Key::round_number(match->RodadaResultado->Numero),
                Key::powerups_used(match->PowerUpsUsados)};
    }
    // Defaults for matches without an opponent. The branches below list them first and then repeat
    // some of the keys, so they rely on a later fact taking the place of an earlier one with the
    // same key.
    const Facts solo = {Key::match_result(NotApplicable), Key::match_opponent(NotApplicable), Key::final_score(""),
                        Key::round_number(NotApplicable), Key::powerups_used(NotApplicable)};
    if (const auto match = partida.As<SecretWordPartida>()) {
        // The win flag becomes a ResultadoState so that it passes through the same mapping as a
        // round's result. The round number carries the guesses: a word found in four gives 4.
        const ResultadoState result = match->PlayerWon ? ResultadoState::Vitoria : ResultadoState::Derrota;
        return {solo, Key::match_result(GetRodadaResultadoAnalyticsIdentifier(result)),
                Key::round_number(match->TotalGuesses), Key::powerups_used(match->PowerUpsUsados)};
    }
    // A run has no win or loss, so match_result keeps its default. The score stands alone as text,
    // "350" rather than "120x95", and the skips made count as power-ups.
    if (const auto run = partida.As<MarathonPartida>()) {
        return {solo, Key::final_score(std::to_string(run->PlayerScore->Pontuacao)),
                Key::round_number(run->RodadaAtual->Numero), Key::powerups_used(run->PulosRealizados)};
    }
    // A match of none of these kinds is reported with the defaults unchanged.
    return solo;
}

void QuilloAnalyticsService::share_game(const Ref<PartidaIdentificavel>& partida) {
    // The id is made once and put in both events, which is what ties them together; a second
    // NewGuid call would break that link.
    const Facts share = Key::share_id(Guid::NewGuid());
    Send(Catalogue::share_game, {share, MatchFacts(partida), ShareOutcome(partida), Key::match_date(DateTime::Now())});
    Send(Catalogue::match_finished_share, share);
}

// One marathon share sends three events: the two from share_game and then this one, under a share
// id of its own. To relate it to share_game, use the match id. The ranking's score and this run's
// score are separate keys.
void QuilloAnalyticsService::share_marathon(const Ref<MarathonPartida>& partida,
                                            const Ref<MarathonPartidaResultado>& resultado) {
    const PlayerStatsMarathonResumo& stats = *resultado->Stats;
    share_game(partida);
    Send(Catalogue::marathon_share,
         {Key::share_id(Guid::NewGuid()), MatchFacts(partida), Key::mtn_score(resultado->PlayerRanking->Pontuacao),
          Key::round_score(partida->PlayerScore->Pontuacao), Key::round_best_streak(stats.MaxStreak),
          Key::qtd_correct(stats.PalavrasCorretas), Key::mtn_time(stats.MaiorTempo)});
}

// The language comes from the result, and this event carries no match id or game mode; those go
// out with share_game just before.
void QuilloAnalyticsService::share_secret_word(const Ref<SecretWordPartida>& partida,
                                               const Ref<SecretWordPartidaResultado>& resultado) {
    share_game(partida);
    Send(Catalogue::secret_word_share,
         {Key::share_id(Guid::NewGuid()), Key::match_language(resultado->Language->Code),
          Key::category_id(resultado->Categoria->Id), Key::total_guesses(resultado->TotalGuesses)});
}

void QuilloAnalyticsService::share_consensus(const Ref<ConsensusPartidaResultado>& resultado) {
    share_game(resultado->Partida);
    Send(Catalogue::consensus_share, {Key::share_id(Guid::NewGuid()), MatchFacts(resultado->Partida),
                                      Key::category_id(resultado->PlayerStatsConsensusResumo->Categoria->Id),
                                      Key::acertos(resultado->PalavrasCorretas)});
}

// The round number is read from RodadaCreator here, whereas ShareOutcome takes it from the round's
// result.
void QuilloAnalyticsService::match_finished_playagain(const Ref<Partida>& partida) {
    Send(Catalogue::match_finished_playagain,
         {MatchFacts(partida), Outcome(*partida), Key::round_number(partida->RodadaCreator->Numero),
          Key::powerups_used(partida->PowerUpsUsados), AdNetwork()});
}

// The answers are sent as one text: "casa" and "carro" give "[casa,carro]", and an empty list
// gives "[]". The category must not be null.
void QuilloAnalyticsService::report_word(const Ref<PartidaIdentificavel>& partida, const std::string& letter,
                                         const Ref<Categoria>& categoria, const std::vector<std::string>& respostas,
                                         SceneAnalyticsIdentifier origin, PalavraReportadaType palavraReportadaType) {
    // This event knows the screen by its number, not by its name.
    Send(Catalogue::report_word,
         {MatchFacts(partida), Key::origin(std::to_string(static_cast<int>(origin))), Key::letter(letter),
          Key::category_id(categoria->Id), Key::reported_word("[" + Strings::Join(respostas, ",") + "]"),
          Key::word_report_reason(GetReportReasonAnalyticsIdentifier(palavraReportadaType)), AppLanguage()});
}

void QuilloAnalyticsService::report_user(const Ref<PlayerResumo>& player, ReportReason reason) {
    Send(Catalogue::report_user,
         {Key::reported_player_id(player->Id), Key::player_report_reason(static_cast<int>(reason))});
}

void QuilloAnalyticsService::add_friend(const Ref<Friend>& added, TipoAmizadeAnalyticsIdentifier source) {
    Send(Catalogue::add_friend,
         {Key::friend_source(static_cast<int>(source)), Key::friend_name(added->Player->DisplayName()),
          Key::friend_id(added->Player->QuilloId()), Player()});
}

void QuilloAnalyticsService::profile_opened(const Ref<PlayerIdentificavel>& player) {
    // 1 stands for the player's own profile, 0 for somebody else's.
    Send(Catalogue::profile_opened, Key::profile_type(context_->PlayerLocal()->IsSelf(player) ? 1 : 0));
}

// Call this before the new name is stored: it is compared with the local player's present name,
// and afterwards the two would be equal and name_edit false. The avatar's id is sent whether or
// not it changed.
void QuilloAnalyticsService::profile_edited(const std::string& newName, const Ref<AvatarIdentificavel>& avatar) {
    Send(Catalogue::profile_edited, {Key::name_edit(newName != context_->PlayerLocal()->DisplayName()),
                                     Key::avatar_id(avatar->Id), Key::facebook(context_->IsFacebookConnected())});
}

void QuilloAnalyticsService::profile_view_statistics(GameMode gameMode) {
    Send(Catalogue::view_statistics, Key::game_mode(ParseGameModeToAnalyticsIdentifier(gameMode)));
}

void QuilloAnalyticsService::invite_friends(SceneAnalyticsIdentifier origin) {
    Send(Catalogue::invite_friends, Key::origin(EnumName(origin)));
}

void QuilloAnalyticsService::modal_fb_clicked(FacebookConnectOptions option) {
    Send(Catalogue::modal_fb_clicked, Key::modal_options(EnumName(option)));
}

}  // namespace Velkor::Quillo::Service
