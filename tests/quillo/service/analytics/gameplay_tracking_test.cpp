/*
 * Hands matches, runs and results to the analytics tracker and compares the text of the events it
 * sends, with their order and parameters. The builders of GameplayTracking fill their objects with
 * numbers that differ from stage to stage, so an event that reads the wrong one gives the wrong
 * text. Sent and SentNames take away the events they return, so a later check in the same test
 * sees only newer ones. Times and new ids appear as words such as now and new. Milestone events
 * depend on the counters in EventsCount, which some tests set just below a threshold.
 */
#include "base/strings.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_partida_resultado.h"
#include "quillo/domain/consensus/consensus_rodada_setup.h"
#include "quillo/domain/drawing/categories_config.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_partida_resultado.h"
#include "quillo/domain/marathon/marathon_ranking.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/domain/marathon/marathon_stats.h"
#include "quillo/domain/partida/palavra_reportada_type.h"
#include "quillo/domain/partida/partida_resumo.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/domain/secret_word/secret_word_partida_resultado.h"
#include "quillo/domain/secret_word/secret_word_rodada_setup.h"
#include "support/service/tracker_fixture.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using namespace testing;
using Screen = SceneAnalyticsIdentifier;

constexpr TimeSpan AMinute = TimeSpan::FromMinutes(1);
// The categories of a match in their fixed order. The expected lines add the spaces around it.
const std::string Five = "category_id_1=c1 category_id_2=c2 category_id_3=c3 category_id_4=c4 category_id_5=c5";
// Slots without a category are sent as none and not left out, so the event has the same parameters
// in every mode tested here.
const std::string NoMore = "category_id_2=none category_id_3=none category_id_4=none category_id_5=none";
// Modes without five answers send -1, since 0 is a real result: that of a wrong answer.
const std::string NoAnswers =
    "answer_result_1=-1 answer_result_2=-1 answer_result_3=-1 answer_result_4=-1 answer_result_5=-1";
// What the player wears. The rival's timer has another name, so the two sides cannot be confused.
const std::string Equipped = "collectible_duda=timer collectible_skin=theme collectible_frame=frame";

// Compares the start and the end of the event and leaves the parameters between them open. A mode
// of -1 is expected for prizes that do not come from a match. The doubled braces are how fmt
// writes a single one.
Matcher<std::string> Received(const std::string& currency, int amount, const std::string& origin, int mode) {
    return AllOf(StartsWith(fmt::format("currency_received currency_type={} currency_amount={} item_origin={} ",
                                        currency, amount, origin)),
                 EndsWith(fmt::format(R"(extra_params={{"game_mode" : "{}"}})", mode)));
}

/// `use` is the power-up, the language, the categories and the letter with those they replaced, the round and the mode.
std::string Spent(const std::string& use) {
    // All eight parts are read, so an empty one still needs its bar.
    // `SortearCategoria|en|"c2"|"c1"|||match|0` gives category c2 in place of c1, two empty
    // letters, round match and mode 0.
    const auto part = Strings::Split(use, "|");
    return fmt::format(
        "currency_spent item_type=Powerup item_id={} currency_amount=25 currency_type=Coins lang={} item_origin=Round "
        R"(user_extra_params={{"current_coins" : 100, "current_gems" : 10, "current_lives" : 5}} )"
        R"(extra_params={{"category_id" : "[{}]", "swapped_category_id" : "[{}]", "letter" : "{}", )"
        R"("swapped_letter" : "{}", "round_id" : "{}", "game_mode" : {}}})",
        part[0], part[1], part[2], part[3], part[4], part[5], part[6], part[7]);
}

// Builders for one match of each kind. A call makes a new object, so a test may change what it
// gets, but the categories, the content and the cost are shared within a test.
class GameplayTracking : public TrackerFixture {
protected:
    /// In its second round against Bia, whom the player leads 120 to 95, with a round in every stage.
    Ref<Partida> Match(GameMode mode = GameMode::Classic) {
        // One verdict for each category, in order. They are reported as 3, 2, 1, 0 and 0, the
        // numbers expected in answer_result_1 to answer_result_5.
        const Resultado verdicts[] = {Resultado::Raro, Resultado::Certo, Resultado::MeioCerto, Resultado::Errado,
                                      Resultado::Errado};
        std::vector<Ref<CategoriaJogavel>> playable;
        std::vector<Ref<CategoriaResposta>> answered;
        for (int i = 0; i < 5; ++i) {
            playable.push_back(Categories[i]->ToCategoriaJogavel());
            answered.push_back(New<CategoriaResposta>(Categories[i]->Id, "Name", "About", 1, false,
                                                      New<Resposta>("word", verdicts[i], 0), New<Resposta>()));
        }
        // The setup is for round 3, the round being played is 2 and the finished one is 1. Their
        // letters are S, B and A. Both show which stage an event was read from.
        const auto setup = RodadaSetupHandler().CreateRodadaSetup(
            Samples::English(), Content, New<LocalCategoryInfoMap>(), [] { return std::vector<std::string>{"B"}; },
            [] {}, 3, 1, true, false, DificuldadeCategoria::Unknown);
        // Replaces what the handler picked by itself, so that the expected text does not depend on
        // a draw.
        setup->CategoriasEscolhidas = Categories;
        setup->Letra = "S";
        const auto rival = Samples::Player("Bia");
        // Differs from the player's own timer: duda_used has to report timer, and duda_received
        // her-timer.
        rival->Collectibles->Timer = "her-timer";

        // The scores 120 and 95 come out as final_score=120x95, with the player's first.
        const auto match =
            New<Partida>(mode, Samples::English(), New<PartidaPlayer>(Game->Player, 120), New<PartidaPlayer>(rival, 95),
                         setup, Screen::Home, TipoPartidaAnalyticsIdentifier::League);
        match->Id = Id("match");
        match->Duracao = AMinute;
        match->PowerUpsUsados = 4;
        // The 40 seconds the round allows are reported as round_time=40000 when the time runs out.
        match->RodadaAtual = New<RodadaJogavel>(Id("round"), "B", 2, playable, TimeSpan::FromSeconds(40));
        // The time actually played. At 10,000 ticks to the millisecond this is 31234.5678, so the
        // check also covers the fraction.
        match->RodadaAtual->TempoDeJogo = TimeSpan::FromTicks(312345678);
        // The prize of the round is 15 coins, 2 gems and 40 experience points. It is kept apart
        // from the prize that a ladder match adds.
        match->RodadaResultado = New<RodadaResultado>(Id("result"), "A", 1, answered, AMinute, AMinute, AMinute,
                                                      ResultadoState::Vitoria, 30, 20, Prize(15, 2, 40));
        return match;
    }

    // Builds on a copy of the ordinary match, so score, rival and round result are the same. The 6
    // is reported as ladder_progress and the 9 as the round number of the reward. The prize of 100
    // coins and 5 gems has no experience, unlike the round's own 40.
    Ref<PartidaLadder> LadderMatch() {
        const auto ladder = New<Ladder>(Id("ladder"), Guid::NewGuid(), "Title", 1, 1, AMinute, std::vector<Ref<Step>>(),
                                        Cost, AMinute, false);
        ladder->RodadaAtual = New<RodadaLadder>(6, LadderRodadaStatus::Atual, Prize(1, 0, 0), RodadaType::RodadaNormal);
        return New<PartidaLadder>(*Match(), ladder, 9, Prize(100, 5, 0), DespesaType::Ad);
    }

    Ref<MarathonPartida> MarathonRun() {
        const std::vector<std::string> letters{"A"};
        const auto setup = New<MarathonRodadaSetup>(Samples::English(), Content,
                                                    New<MarathonConteudo>(letters, letters, std::vector<Guid>(), "en"),
                                                    New<LocalCategoryInfoMap>(), [] {});
        // The 45 seconds appear as round_time=45000 when the run opens.
        const auto run = New<MarathonPartida>(setup, TimeSpan::FromSeconds(45), TimeSpan(), nullptr,
                                              Screen::MarathonHome, TipoPartidaAnalyticsIdentifier::MarathonLobby);
        run->Id = Id("run");
        // Set by hand, because the setup's content knows only the letter A and no categories.
        // Events of the run are expected to carry M and round 8.
        run->RodadaAtual = New<MarathonRodada>("M", 8, Categories[0]);
        // The 150 is the score of this run alone. The player's marathon score of 1200 comes from
        // the fixture.
        run->PlayerScore = New<MarathonScore>(150, 2);
        run->TempoTotal = AMinute;
        run->PulosRealizados = 1;
        return run;
    }

    // A line of the ranking with a score of 1400, which matches neither the 1200 the player starts
    // with nor that plus the run's 150. An event that reports 1400 must have read it from here.
    Ref<MarathonPlayerRanking> Row(const std::string& name, int position) {
        const auto player = Samples::Player(name);
        return New<MarathonPlayerRanking>(player->Id, player->Profile, player->Level, position, 1400,
                                          player->Collectibles, nullptr);
    }

    Ref<SecretWordPartida> SecretWord() {
        const auto reveal = New<PowerUpLetterRevealConfig>(Cost, 5, PowerupType::DicaPalavraSecreta);
        // The word begins with an accented letter on purpose: it is sent as é when the game opens
        // and as É with the power-up, so changing its case has to work beyond ASCII.
        const auto match =
            New<SecretWordPartida>(Categories[0], Samples::English(), 100, New<SecretWordResposta>("éclair", 3), reveal,
                                   Screen::Home, TipoPartidaAnalyticsIdentifier::CardHome);
        match->Id = Id("match");
        match->TempoPartida = AMinute;
        // With no rounds in this mode, the guesses serve as the round number when the match is
        // shared, hence round_number=9.
        match->TotalGuesses = 9;
        match->PowerUpsUsados = 1;
        return match;
    }

    Ref<ConsensusPartida> Consensus() {
        const std::vector words{New<PalavraConsensus>("kiwi", 4, "K", 10, 0)};
        const auto match = New<ConsensusPartida>(Samples::English(), Id("match"), Categories[0], words, 3, Screen::Home,
                                                 TipoPartidaAnalyticsIdentifier::CardHome);
        match->Rodada = New<ConsensusRodada>(Categories[0], "K");
        return match;
    }

    std::vector<Ref<Categoria>> Categories{Category("c1"), Category("c2"), Category("c3"), Category("c4"),
                                           Category("c5")};
    // Twenty categories other than c1 to c5. If one of them turned up in an event, it would show
    // that the fixed ones were not used.
    Ref<LanguageContent> Content = Samples::ContentUpdate(Samples::Categories("other", 20))->ToLanguageContent();
    // The source of currency_amount=25 and currency_type=Coins in the text that Spent builds.
    Ref<Custo> Cost = New<Custo>(CustoType::Coins, 25);
};

// The match is played in English while the player's own language is pt, so match_language and lang
// must not be mixed up. Seven calls give eight events, because sharing a match also sends
// match_finished_share.
TEST_F(GameplayTracking, ReportsTheLifeOfAMatch) {
    const auto match = Match(GameMode::Zen);
    const auto side = New<PartidaPlayerResumo>(Game->Player, 0);
    Tracker->match_created(match);
    Tracker->match_accepted(match);
    Tracker->match_completed(match);
    Tracker->player_nudge(New<PartidaResumo>(Id("match"), GameMode::Classic, side, side, TimeSpan::Parse("02:05:07"),
                                             PartidaStatus::Aguardando, true, Samples::English(), 2));
    Tracker->share_game(match);
    Tracker->match_finished_playagain(match);
    Tracker->report_word(match, "C", Categories[1], {"casa", "carro"}, Screen::ReportePalavra,
                         PalavraReportadaType::Ofensivo);

    // Shared by three events. The round number is left out of it since they differ: completing and
    // sharing report round 1 from the result, and playing again reports round 3 from the setup.
    const std::string outcome = "match_language=en match_result=2 match_opponent=0 final_score=120x95 ";
    EXPECT_THAT(
        Sent(),
        ElementsAre("match_created game_mode=3 origin=Home match_language=en match_opponent=0 completed_daily=True "
                    "match_date=now match_id=match desafio_tipo=League lang=pt friends_qtd=7",
                    "match_accepted game_mode=3 origin=Home match_language=en completed_daily=True "
                    "match_date=a-minute-ago match_accepted_date=now match_id=match",
                    "match_completed game_mode=3 " + outcome +
                        "match_time=60000 round_number=1 coins_earned=15 gems_earned=2 completed_daily=True league=1 "
                        "rank=12 completed_date=now match_id=match match_date=a-minute-ago friends_qtd=7 origin=Home",
                    "player_nudge game_mode=0 expire_time=7 rounds_played=2 match_id=match",
                    "share_game game_mode=3 share_id=new " + outcome +
                        "round_number=1 powerups_used=4 match_date=now match_id=match",
                    "match_finished_share share_id=new",
                    "match_finished_playagain game_mode=3 " + outcome +
                        "round_number=3 powerups_used=4 ad_ntw=null match_id=match",
                    "report_word game_mode=3 origin=42 match_language=en letter=C category_id=c2 "
                    "reported_word=[casa,carro] word_report_reason=offensive lang=pt"));
}

// The calls follow the stages of a round, and the events change their source along the way: first
// the setup, then the round being played, and at the end the result.
TEST_F(GameplayTracking, ReportsAClassicRoundFromItsSetupToItsResult) {
    const auto match = Match();
    Tracker->categories_shuffle_complete(match);
    Tracker->categories_shuffle_continue(match);
    Tracker->letter_shuffle("S", 2);
    Tracker->letterwheel_complete(match);
    Tracker->gameplay_open(match);
    Tracker->duda_used(match);
    Tracker->duda_received(match);
    Tracker->time_finished(match);
    // The first answer has the verdict Raro, which gives both answer_result=3 and
    // answer_rare=True.
    Tracker->category_answer_result(match, Categories[0], match->RodadaResultado->Respostas[0]->RespostaPlayer);

    // The two texts differ in the round number: 3 while the next round is being set up, and 2 for
    // the round under way.
    const std::string setup = " game_mode=0 round_number=3 match_language=en ";
    const std::string round = " game_mode=0 round_number=2 match_language=en collectible_duda=";
    EXPECT_THAT(
        Sent(),
        ElementsAre("categories_shuffle_complete" + setup + Five,
                    "categories_shuffle_continue" + setup + Five + " category_selected=none",
                    "letter_shuffle letter=S powerups_used=2 level=3",
                    "letterwheel_complete" + setup + "letter=S " + Five,
                    "gameplay_open game_mode=0 round_number=2 round_time=31234.5678 match_language=en letter=B " +
                        Five + " completed_daily=True " + Equipped +
                        " played_date=now round_id=round match_id=match match_date=a-minute-ago level=3 origin=Home "
                        "desafio_tipo=League",
                    "duda_used round_time=31234.5678" + round + "timer round_id=round",
                    "duda_received round_time=40000" + round + "her-timer round_id=round",
                    "time_finished round_time=40000" + round + "timer round_id=round",
                    "category_answer_result game_mode=0 category_id=c1 letter=A match_language=en answer_result=3 "
                    "answer_rare=True"));

    // Checked apart from the rest because it brings more events with it: one currency_received for
    // the 15 coins and one for the 2 gems. The experience points are only a parameter of the first
    // event.
    Tracker->gameplay_complete(match);
    EXPECT_THAT(
        Sent(),
        ElementsAre("gameplay_complete game_mode=0 match_language=en letter=A " + Five +
                        " answer_result_1=3 answer_result_2=2 answer_result_3=1 answer_result_4=0 answer_result_5=0 " +
                        Equipped +
                        " match_id=match match_date=a-minute-ago league=1 rank=12 level=3 xp_earned=40 origin=Home "
                        "desafio_tipo=League "
                        R"(user_extra_params={"round_id" : "result", "round_number" : 1, "completed_daily" : "True", )"
                        R"("played_date" : "now", "round_time" : "00:01:00"})",
                    Received("Coins", 15, "Classic", 0), Received("Gems", 2, "Classic", 0)));
    EXPECT_EQ(Tracker->EventsCount()->Rounds, 1);
}

// An onboarding match still raises the event for games against friends, but it stays out of the
// count of matches that leads to match_start_3.
TEST_F(GameplayTracking, CountsOnboardingMatchesOnlyAsGamesAgainstFriends) {
    Game->EveryoneIsAFacebookFriend = true;
    Game->Onboarding = true;
    Tracker->match_created(Match());
    EXPECT_THAT(SentNames(), ElementsAre("match_created", "gameplay_open_friends"));
    EXPECT_EQ(Tracker->EventsCount()->Partidas, 0);

    Game->Onboarding = false;
    // Without an opponent the match cannot be one against a friend, although everyone still counts
    // as one. That is why GamesAgainstFriends remains at 1.
    const auto random = Match();
    random->Oponente = nullptr;
    // The milestone comes with the third of these. Had the onboarding match been counted, it would
    // have come with the second.
    for (int i = 0; i < 3; ++i) Tracker->match_created(random);
    EXPECT_THAT(SentNames(), ElementsAre("match_created", "match_created", "match_created", "match_start_3"));
    EXPECT_EQ(Tracker->EventsCount()->GamesAgainstFriends, 1);
}

TEST_F(GameplayTracking, CountsEachFacebookFriendOnceAfterTheGameplayMilestones) {
    Game->EveryoneIsAFacebookFriend = true;
    // The next gameplay is number 50. It reaches the single milestone and, being divisible by 10,
    // 25 and 50, the three repeating ones too.
    Tracker->EventsCount()->Gameplays = 49;
    // One more friend makes 10, which is divisible by both 5 and 10, so two events follow.
    Tracker->EventsCount()->GamesCompletedAgainstFacebookFriends = 9;
    const auto match = Match();
    // Without a prize there are no currency events, and the list of names holds only the
    // milestones.
    match->RodadaResultado->PremiacaoRecebida = nullptr;

    Tracker->gameplay_complete(match);
    EXPECT_THAT(SentNames(), ElementsAre("gameplay_complete", "gameplay_completed_50", "gameplay_completed_repeat_10",
                                         "gameplay_completed_repeat_25", "gameplay_completed_repeat_50",
                                         "match_completed_fb_friends_5", "match_completed_fb_friends_10"));

    // After a new start the same friend completes a match again. Neither kind of milestone may be
    // repeated.
    Start();
    Tracker->gameplay_complete(match);
    EXPECT_THAT(SentNames(), ElementsAre("gameplay_complete"));
}

// Each call gives one currency_spent event. What changes is where its letter, categories and round
// id are read from, and the table below sets that out in the order of the calls.
TEST_F(GameplayTracking, ReportsEachPowerUpAsCurrencySpent) {
    const auto match = Match();
    const auto run = MarathonRun();
    // Two categories go out and one comes in. The unequal lists show at once if the new and the
    // replaced ones are swapped.
    const std::vector before{Categories[0], Categories[1]};
    const std::vector after{Categories[2]};
    Tracker->powerup_shuffleone(match, Categories[0], Categories[1], Cost, Screen::Round);
    Tracker->powerup_shuffleall(match, before, after, Cost, Screen::Round);
    // This overload has no match to refer to, so the round is none and the mode is 5, that of the
    // secret word.
    Tracker->powerup_shuffleall(Samples::English(), before, after, Cost, Screen::Round);
    // R is the letter given up. The new one, S, is read from the setup and not from the round
    // being played, whose letter is B.
    Tracker->powerup_respin(match, "R", Cost, Screen::Round);
    // A hint is used during the round, so it carries letter B and the id round. Revealing a word,
    // on the next line, comes after it and carries A and result.
    Tracker->powerup_hint(match, Categories[3], Cost, Screen::Round);
    Tracker->powerup_revealword(match, Cost, Screen::Round);
    // The round passed in is the one being skipped. The run already stands at the next, so c1 and
    // M are reported as new, and c5 and L as replaced.
    Tracker->powerup_skip(run, New<MarathonRodada>("L", 7, Categories[4]), Cost, Screen::Round);
    Tracker->powerup_dica_marathon(run, Cost, Screen::Round);
    Tracker->powerup_dica_consensus(Consensus(), Cost, Screen::Round);
    Tracker->powerup_tamanho_resposta(Consensus(), Cost, Screen::Round);
    Tracker->powerup_dica_palavra_secreta(SecretWord(), Cost, Screen::Round);
    // Sorting the guesses concerns no letter, so that part stays empty, unlike in the hint before
    // it.
    Tracker->powerup_arrows(SecretWord(), Cost, Screen::Round);

    const std::vector<std::string> uses = {
        R"(SortearCategoria|en|"c2"|"c1"|||match|0)",
        R"(SortearTodasCategorias|en|"c3"|"c1","c2"|||match|0)",
        R"(SortearCategoriaPalavraSecreta|en|"c3"|"c1","c2"|||none|5)",
        R"(GirarRoleta|en|"c1","c2","c3","c4","c5"||S|R|match|0)",
        R"(Dica|en|"c4"||B||round|0)",
        R"(RevelarResposta|en|"c1","c2","c3","c4","c5"||A||result|0)",
        R"(MarathonSkip|pt|"c1"|"c5"|M|L|none|2)",
        R"(DicaMarathon|en|"c1"||M||run|2)",
        R"(PowerupConsensusHint|en|"c1"||K||match|4)",
        R"(PowerupConsensusSize|en|"c1"||K||match|4)",
        R"(DicaPalavraSecreta|en|"c1"||É||match|5)",
        R"(OrdenarPalavras|en|"c1"||||match|5)",
    };
    // The order counts here: line by line, the events have to match the calls above.
    EXPECT_THAT(Sent(), ElementsAreArray(Lists::Select(uses, Spent)));
}

TEST_F(GameplayTracking, ReportsASecretWordMatch) {
    const auto match = SecretWord();
    const auto setup =
        New<SecretWordRodadaSetup>(Samples::English(), New<SecretWordConteudo>(Categories, Samples::English()));
    // Three categories are drawn, so the last two slots of the event are none. The second is the
    // one chosen, hence category_selected=c2.
    setup->CategoriasSorteadas = {Categories[0], Categories[1], Categories[2]};
    Tracker->categories_shuffle_continue(Categories[1], setup);
    Tracker->gameplay_open(match);
    // The match is won between opening and completing it, as it would be in play, so the events
    // that follow describe a victory.
    match->Win();
    // The 9 guesses are made up of 2 green, 3 yellow and 4 red. A prize of 20 coins and no gems
    // gives a single currency event, because nothing is sent for an amount of zero.
    const auto result =
        New<SecretWordPartidaResultado>(Samples::English(), Categories[0], "éclair", 9, 2, 3, 4, Prize(20, 0, 30), true,
                                        match->BestGuesses, Samples::Refresh(), nullptr);
    Tracker->gameplay_complete(match, result);
    Tracker->share_secret_word(match, result);

    // Reads the sink directly, since Sent shows a fresh id only as new. It has to run before Sent
    // takes the events away.
    const auto share = [&](int index) { return Sink->Events.at(index)->Parameters().At("share_id").Value; };
    // Event 5 is the share of the match and 6 its confirmation, which have to carry the same id.
    // Event 7 is the mode's own share and gets another.
    EXPECT_EQ(share(5), share(6));
    EXPECT_NE(share(5), share(7));
    EXPECT_THAT(
        Sent(),
        ElementsAre("categories_shuffle_continue game_mode=5 round_number=0 match_language=en category_id_1=c1 "
                    "category_id_2=c2 category_id_3=c3 category_id_4=none category_id_5=none category_selected=c2",
                    StartsWith("gameplay_open game_mode=5 round_number=0 round_time=60000 match_language=en letter=é "
                               "category_id_1=c1 " +
                               NoMore),
                    AllOf(StartsWith("gameplay_complete game_mode=5"), HasSubstr(NoAnswers), HasSubstr("xp_earned=30"),
                          HasSubstr(R"({"round_id" : "none", "round_number" : 1,)")),
                    "secret_word_round_completed round_id=match round_time=60000 lang=en category_id=c1 xp_earned=30 "
                    "coins_earned=20 gems_earned=0 "
                    R"(user_extra_params={"secret_word_result" : 1, "secret_word_total_guesses" : 9, )"
                    R"("secret_word_green_guesses" : 2, "secret_word_yellow_guesses" : 3, )"
                    R"("secret_word_red_guesses" : 4, "powerup_arrows_used" : 1})",
                    Received("Coins", 20, "SecretWord", 5),
                    HasSubstr("match_result=2 match_opponent=-1 final_score= round_number=9 powerups_used=1"),
                    "match_finished_share share_id=new",
                    "secret_word_share match_language=en share_id=new category_id=c1 total_guesses=9"));
    EXPECT_EQ(Tracker->EventsCount()->GameplaysSecretWord, 1);
}

TEST_F(GameplayTracking, ReportsAConsensusMatch) {
    const auto result = New<ConsensusPartidaResultado>();
    result->Partida = Consensus();
    // With the 5 guesses in the next line, this makes 3 wrong ones: the event works them out as 5
    // - 2.
    result->PalavrasCorretas = 2;
    result->PlayerStatsConsensusResumo = New<ConsensusPlayerStatusResumo>(Categories[0], "K", 5);
    // The opening sends an empty letter, although the round has one. The K of the completion is
    // found in the player's summary as well.
    Tracker->gameplay_open(result->Partida);
    // Changed after the opening, so that the completed match reports no attempts left.
    result->Partida->EnergiaRestante = 0;
    Tracker->gameplay_complete(result);
    Tracker->share_consensus(result);

    // The result was given no prize, so its amounts are zero and no currency event stands between
    // the completion and the share.
    EXPECT_THAT(
        Sent(),
        ElementsAre(
            StartsWith(
                "gameplay_open game_mode=4 round_number=0 round_time=0 match_language=en letter= category_id_1=c1"),
            StartsWith("gameplay_complete game_mode=4 match_language=en letter=K category_id_1=c1 " + NoMore),
            "consensus_round_completed round_id=match round_time=0 lang=en category_id=c1 xp_earned=0 coins_earned=0 "
            "gems_earned=0 "
            R"(user_extra_params={"consensus_result" : 0, "consensus_total_guesses" : 5, )"
            R"("consensus_correct_guesses" : 2, "consensus_wrong_guesses" : 3, )"
            R"("consensus_remaining_attempts" : 0, "powerup_consensus_size_qtd" : 0, )"
            R"("powerup_consensus_hint_qtd" : 0, "consensus_points" : 0})",
            HasSubstr("match_result=-1 match_opponent=-1 final_score= round_number=-1 powerups_used=-1"),
            "match_finished_share share_id=new",
            "consensus_share match_language=en share_id=new category_id=c1 acertos=2"));
    EXPECT_EQ(Tracker->EventsCount()->GameplaysConsensus, 1);
}

// gameplay_complete is sent for a run that may still be continued, so it must not raise the count.
// Only marathon_round_completed does, which is why the counter is read twice.
TEST_F(GameplayTracking, ReportsAMarathonRunAndCountsItOnlyWhenItIsOver) {
    const auto run = MarathonRun();
    // Only Bia is ranked at first, so the player's place is reported as -1.
    const auto ranking = New<MarathonRanking>(std::vector{Row("Bia", 1)});
    const auto marathon = New<Marathon>(MarathonResumoStatus::Jogavel, AMinute, Cost, AMinute, ranking, nullptr);
    // The run's own record: a best streak of 5 and 6 correct answers in 7 categories. It differs
    // from the summary used for sharing below.
    const auto record = New<MarathonAnalytics>(5, 6, 7, 1);
    Tracker->marathon_opened(marathon);
    // The marathon refers to this same ranking, so the added row is seen without building it
    // again, and the place becomes 2.
    ranking->Players.push_back(Row("Ana", 2));
    Tracker->marathon_round_open(run, MarathonOrigin::LobbyPlayAgain, run->Id, marathon);
    Tracker->gameplay_open(run);
    Tracker->marathon_answer(false, "M", Id("c1"), 140);
    Tracker->gameplay_complete(run);
    // The score is given as 1350, the player's 1200 plus the 150 of this run. Paying to go on also
    // sends a currency_spent event.
    Tracker->marathon_round_continue(run, Cost, record, Screen::Round);

    EXPECT_THAT(
        Sent(),
        ElementsAre(
            "marathon_opened lang=pt rank=12 level=3 league=1 lives=5 current_coins=100 mtn_rank=-1 mtn_score=1200",
            "marathon_round_open mtn_origin=2 round_id=run lang=pt rank=12 league=1 level=3 lives=5 current_coins=100 "
            "mtn_rank=2 mtn_score=1200 origin=MarathonHome desafio_tipo=MarathonLobby",
            StartsWith("gameplay_open game_mode=2 round_number=8 round_time=45000 match_language=en letter=M "
                       "category_id_1=none " +
                       NoMore),
            "marathon_answer mtn_answer=1 lang=pt level=3 letter=M category_id=c1 current_coins=100 mtn_score=1200 "
            "round_score=140",
            AllOf(StartsWith("gameplay_complete game_mode=2"), HasSubstr(NoAnswers), HasSubstr("xp_earned=-1")),
            "marathon_round_continue lang=pt level=3 letter=M category_id=c1 round_best_streak=5 qtd_correct=6 "
            "qtd_categories=7 current_coins=100 mtn_score=1350 round_score=150 skips_used=1",
            Spent(R"(MarathonContinue|pt|"c1"||M||none|2)")));
    EXPECT_EQ(Tracker->EventsCount()->Gameplays, 0);

    const auto result = New<MarathonPartidaResultado>(run->PlayerScore, true);
    // From here the marathon score is the 1400 of this row, and no longer a sum.
    result->PlayerRanking = Row("Ana", 2);
    result->PremiacaoRecebida = Prize(50, 0, 9);
    // Sharing reads its streak of 4 and its 11 correct answers from here, while the completed run
    // reports the 5 and 6 of the record.
    result->Stats = New<PlayerStatsMarathonResumo>(AMinute, 11, 1, 4);
    Tracker->marathon_round_completed(run, record, result);
    Tracker->share_marathon(run, result);

    EXPECT_THAT(
        Sent(),
        ElementsAre(
            "marathon_round_completed lang=pt letter=M category_id=c1 level=3 round_best_streak=5 qtd_correct=6 "
            "qtd_categories=7 current_coins=100 mtn_score=1400 round_score=150 skips_used=1 mtn_time=60000 xp_earned=9",
            Received("Coins", 50, "Marathon", 2),
            HasSubstr("match_result=-1 match_opponent=-1 final_score=150 round_number=8 powerups_used=1"),
            "match_finished_share share_id=new",
            "marathon_share match_language=en share_id=new mtn_score=1400 round_score=150 round_best_streak=4 "
            "qtd_correct=11 mtn_time=60000"));
    EXPECT_EQ(Tracker->EventsCount()->Gameplays, 1);
}

// One call gives the whole series, in a fixed order: the prize, the level, the collectible, and
// then one event for each currency. As no match is involved, the currencies carry the mode -1.
TEST_F(GameplayTracking, FollowsAMarathonPrizeWithItsLevelCollectiblesAndCurrencies) {
    const auto prize = Prize(100, 5, 30);
    // Has both an id and a name: the prize reports gold, while collectible_unlocked reports
    // gold_frame.
    prize->Collectibles = {New<CollectibleResumo>(Id("gold"), "gold_frame", "Gold", CollectibleType::Frame)};
    prize->ProgressaoPremiacaoProgressaoXp = New<PremiacaoProgressaoXp>();
    // Two levels in the progress give a single level_up event.
    prize->ProgressaoPremiacaoProgressaoXp->ProgressaoPorLevel.resize(2);
    Tracker->marathon_prize(6, prize);

    EXPECT_THAT(Sent(),
                ElementsAre("marathon_prize lang=pt level=3 mtn_score=1200 best_streak=6 gems_earned=5 "
                            "coins_earned=100 xp_earned=30 collectible_unlocked=gold",
                            "level_up new_level=3 coins_earned=100 gems_earned=5 league=1 rank=12",
                            "collectible_unlocked coins_spent=0 gems_spent=0 collectible=gold_frame collectible_type=3 "
                            "collectible_owned=-1 collectible_purchased=-1",
                            Received("Coins", 100, "MarathonRanking", -1), Received("Gems", 5, "MarathonRanking", -1)));
}

// The prize is passed to three calls, but only arcade_reward_received sends currency events for
// it. Otherwise the same coins would be counted more than once.
TEST_F(GameplayTracking, ReportsALadderRoundAndWhatItWon) {
    const auto match = LadderMatch();
    // The round completed next is number 150. It is divisible by 25, 50 and 150, so all three
    // repeating milestones follow.
    Tracker->EventsCount()->RoundsLadder = 149;
    Tracker->arcade_round_completed(match);
    Tracker->arcade_character_completed(match, match->PremiacaoRecebida);
    Tracker->arcade_completed(match, match->PremiacaoRecebida);
    Tracker->arcade_reward_received(match, match->PremiacaoRecebida);

    // Shared by the beaten character and the finished ladder. It has the ladder's prize with no
    // experience points, whereas the completed round reports the 40 of its own result.
    const std::string win =
        "match_language=en final_score=120x95 round_number=1 coins_earned=100 gems_earned=5 xp_earned=0 "
        "completed_daily=True ad_ntw=null league=1 rank=12 lang=pt ladder_id=ladder desafio_tipo=Home";
    EXPECT_THAT(
        Sent(),
        ElementsAre("arcade_round_completed game_mode=1 round_number=1 ladder_challenger=Bia ladder_progress=6 "
                    "round_time=60000 round_result=2 match_language=en completed_daily=True " +
                        Equipped +
                        " completed_date=now ad_ntw=null round_id=result ladder_id=ladder acd_origin=1 origin=Home "
                        "powerups_used=4 xp_earned=40",
                    "sp_round_completed_repeat_25", "sp_round_completed_repeat_50", "sp_round_completed_repeat_150",
                    "arcade_character_completed game_mode=1 " + win + " ladder_challenger=Bia",
                    "arcade_completed " + win,
                    "arcade_reward_received match_language=en match_result=2 final_score=120x95 round_number=9 "
                    "powerups_used=4 coins_earned=100 gems_earned=5 xp_earned=0 ad_ntw=null league=1 rank=12",
                    Received("Coins", 100, "MarathonRanking", -1), Received("Gems", 5, "MarathonRanking", -1)));
}

}  // namespace
}  // namespace Velkor::Quillo::Service
