/*
 * Converts sample answers of the marathon, ladder, consensus and secret word modes into domain
 * objects, and checks the requests that are sent back. Several tests follow one match: the content
 * answer is converted first, then the match, whose state goes into a request, and the closing
 * answer is converted against that same match. The fixture shares one player, one price, one
 * notification tracker and a language content with a single category between these steps. End
 * times and cooldowns are reckoned on a virtual clock, which moves when a test advances it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/events_hall/notification_tracker.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/domain/marathon/marathon_stats.h"
#include "quillo/service/model/consensus/consensus.h"
#include "quillo/service/model/consensus/consensus_requests.h"
#include "quillo/service/model/ladder/ladder.h"
#include "quillo/service/model/ladder/partida_ladder.h"
#include "quillo/service/model/marathon/marathon.h"
#include "quillo/service/model/marathon/marathon_partida.h"
#include "quillo/service/model/marathon/marathon_requests.h"
#include "quillo/service/model/secret_word/palavra_secreta.h"
#include "quillo/service/model/secret_word/secret_word_requests.h"
#include "support/service/only_english.h"
#include "support/service/wire_sample.h"

namespace Velkor::Quillo::Service::Model {
namespace {

using namespace testing;
using namespace Domain::Samples;

using Tamsel::Jalvo::Json;

class ModeModels : public Test {
protected:
    static constexpr auto Origin = Domain::SceneAnalyticsIdentifier::Home;
    static constexpr auto Kind = Domain::TipoPartidaAnalyticsIdentifier::HomeMatchCard;

    // The spending is made through the player, so it is charged to the same Me that the matches
    // are converted for.
    Ref<Domain::Despesa> Spend(int coins) const {
        return Me->FazerDespesa(New<Domain::Custo>(Domain::CustoType::Coins, coins));
    }

    // Nothing takes the clock as an argument: its being alive is what counts. As the first member
    // it is built before the others and destroyed after them.
    VirtualClock Time;
    Ref<Domain::PlayerLocal> Me = Player();
    Ref<Domain::ILanguage> Language = English();
    Ref<Domain::Categoria> Fruit = New<Domain::Categoria>(Guid::Parse("00000000-0000-0000-0000-000000000030"), "Fruit",
                                                          "Edible", 1, 0, false, Domain::DificuldadeCategoria::Easy);
    // Members are initialised in the order they are declared, so Fruit has to stand above Content,
    // and Price above MarathonRules. Moved below, they would be read before they are built.
    Ref<Domain::LanguageContent> Content = ContentUpdate({Fruit})->ToLanguageContent();
    Ref<Domain::NotificationTracker> Tracker = New<Domain::NotificationTracker>();
    Ref<Domain::Custo> Price = New<Domain::Custo>(Domain::CustoType::Gems, 5);
    Ref<Domain::MarathonConfig> MarathonRules = New<Domain::MarathonConfig>(Price);
};

// The answer gives the time left and not an end date, so the end is reckoned from the clock. Since
// the clock stands still, reading the same sample twice gives the same end.
TEST_F(ModeModels, AMarathonIsNewUnlessItEndsBeforeTheLastOneSeen) {
    const WireSample sample("marathon_resumo");
    const auto summary = sample.Read<Response::MarathonResumo>()->ToDomain(Tracker);
    EXPECT_EQ(std::pair(summary->Pontuacao, summary->TempoRestante()), std::pair(120, TimeSpan::FromHours(2)));
    // The tracker now holds an end two hours from now. The same end again still asks for a
    // notification, while 01:59:59 ends one second before it and does not.
    Tracker->AtualizaDataFim(summary);
    EXPECT_TRUE(sample.Read<Response::MarathonResumo>()->ToDomain(Tracker)->ShouldShowNotification);
    EXPECT_FALSE(sample.With("TempoRestante", "01:59:59")
                     .Read<Response::MarathonResumo>()
                     ->ToDomain(Tracker)
                     ->ShouldShowNotification);
    sample.ExpectStrict<Response::MarathonResumo>({}, {}, Tracker);
    sample.ExpectRefused<Response::MarathonResumo>({{"Status", 0}, {"Pontuacao", -1}}, Tracker);
}

TEST_F(ModeModels, TheMarathonEventAndTheEndOfARun) {
    const WireSample event("marathon");
    const auto marathon = event.Read<Response::Marathon>()->ToDomain(MarathonRules);
    EXPECT_TRUE(marathon->PossuiRanking());
    EXPECT_EQ(marathon->GetCusto(), Price);
    const auto best = marathon->Resultado->MelhorScore();
    EXPECT_EQ(std::tuple(marathon->Resultado->MelhorPosicao, best->Pontuacao, best->Streak), std::tuple(3, 120, 7));
    event.ExpectStrict<Response::Marathon>({"Resultado", "PlayerRefresh.*"}, {}, MarathonRules);

    const WireSample end("marathon_partida_result");
    const auto result = end.Read<Response::MarathonPartidaResult>()->ToDomain(MarathonRules, true);
    EXPECT_EQ(result->ResultadoState, Domain::MarathonResultadoState::Terminou);
    EXPECT_EQ(std::tuple(result->PlayerRanking->Posicao, result->Stats->PalavrasRaras, result->Stats->MaxStreak),
              std::tuple(4, 2, 7));
    EXPECT_TRUE(result->AssistiuRewarded && result->DoubleXpRewardedInfo && result->CustoRetry == Price);
    end.ExpectStrict<Response::MarathonPartidaResult>({"RewardDoubleXpInfo", "PlayerRefresh.*"}, {}, MarathonRules,
                                                      false);
    end.ExpectRefused<Response::MarathonPartidaResult>({{"PlayerStatsMarathon.MaiorStreak", -1}}, MarathonRules, false);
}

// Follows a run through a word: content and weights make the setup, the setup makes the run, the
// run is sent as a request, and the answer gives the run that comes next.
TEST_F(ModeModels, AMarathonWordGoesOutAndTheNextRunComesBack) {
    const WireSample content("marathon_conteudo");
    const auto conteudo = content.Read<Response::MarathonConteudo>()->ToDomain(Content);
    EXPECT_THAT(conteudo->Letras, ElementsAre("A", "B"));
    content.ExpectStrict<Response::MarathonConteudo>({}, {}, Content);
    content.ExpectRefused<Response::MarathonConteudo>({{"Language", " "}}, Content);

    // The weights are kept by language code, so the lookup of "en" works because Content is in
    // English. With another language at() would throw.
    const auto weights = New<Domain::CategoriesConfig>()->Setup({Content})->CategoriesLocalInfoPerLanguage.at("en");
    const auto setup = New<Domain::MarathonRodadaSetup>(Language, Content, conteudo, weights, [] {});
    const auto run =
        New<Domain::MarathonPartida>(setup, TimeSpan::FromSeconds(60), TimeSpan(), Spend(20), Origin, Kind);
    // A round has to be drawn before the run can be sent, as Categoria, Letra and NumeroRodada
    // come from it.
    run->SortearNovaRodada(1, false);
    run->AdicionarDespesa(Spend(3));
    run->Pular(6);
    run->AddTotalTime(TimeSpan::FromSeconds(10));
    run->OnTimePassed(TimeSpan::FromSeconds(4));
    // The 20 coins given when the run was made go out as CustoRetry, and the 3 spent during the
    // round as Despesas, so the two are not mixed. TempoGasto holds the 4 seconds of this round
    // without the 10 added to the total, and the one skip counts in CategoriasLetrasTrocadas.
    EXPECT_EQ(Sent(Request::MarathonRodadaRequest("BANANA", run)), Json::Parse(R"({
        "NumeroRodada": 1, "Categoria": "00000000-0000-0000-0000-000000000030", "Letra": "B", "Resposta": "BANANA",
        "Lang": "en", "TempoGasto": "00:00:04", "TempoContinuar": "00:00:00", "CategoriasLetrasTrocadas": 1,
        "Partida": "00000000-0000-0000-0000-000000000000", "Despesas": [{"Tipo": 2, "Valor": 3}],
        "CustoRetry": {"Tipo": 2, "Valor": 20}})"));

    const WireSample answer("marathon_partida");
    const auto next = answer.Read<Response::MarathonPartida>()->ToDomain(setup, run);
    EXPECT_EQ(next->RespostaValida, Domain::MarathonRespostaStatus::Rara);
    // TempoTotal carries on from the run before: 10 seconds added and 4 passed make 14.
    EXPECT_EQ(std::pair(next->TempoPartida.Seconds(), next->TempoTotal.Seconds()), std::pair(48, 14));
    EXPECT_EQ(std::pair(next->PlayerScore->Streak, next->PlayerScore->PontuacaoAdicional), std::pair(7, 4));
    // What belongs to a single round starts afresh in the next run, or the same spendings and
    // skips would be sent twice. The retry price is carried over unchanged.
    EXPECT_TRUE(next->Despesas.empty() && next->PulosRealizados == 0 && next->CustoRetry == run->CustoRetry);
    answer.ExpectStrict<Response::MarathonPartida>({}, {}, setup, run);
    answer.ExpectRefused<Response::MarathonPartida>({{"RodadaResultado.Resultado", 0}}, setup, run);
}

// The position in the ladder is not spelled out by the answer but found from its steps: the last
// round of a step is a final against the challenger, and the last round of the last step is the
// final of the ladder.
TEST_F(ModeModels, ALadderKnowsItsFinalRoundsAndWhereThePlayerStands) {
    using enum Domain::RodadaType;
    const WireSample sample("ladder");
    const auto ladder = sample.Read<Response::Ladder>()->ToDomain(false);
    // These are references into the ladder's own steps, so the ladder has to outlive them.
    const auto& first = ladder->Steps[0]->Rodadas;
    const auto& last = ladder->Steps[1]->Rodadas;
    // The extra parentheses are needed: the preprocessor does not heed braces and would split the
    // list at its commas into more macro arguments.
    EXPECT_THAT((std::vector{first[0]->Tipo, first[1]->Tipo, last[0]->Tipo, last[1]->Tipo}),
                ElementsAre(RodadaNormal, RodadaFinalChallenger, RodadaNormal, RodadaFinalLadder));
    EXPECT_EQ(std::tuple(ladder->RodadaAnterior, ladder->RodadaAtual, ladder->StepAtual, ladder->RodadaFinal),
              std::tuple(first[1], last[0], ladder->Steps[1], false));
    // Moving status 1 from the first round of the last step to its second makes that round the
    // current one, and the ladder then stands at its final round.
    const WireSample atTheTop = sample.With("Steps.1.Rodadas.0.Status", 0).With("Steps.1.Rodadas.1.Status", 1);
    EXPECT_TRUE(atTheTop.Read<Response::Ladder>()->ToDomain(false)->RodadaFinal);

    EXPECT_EQ(ladder->GetCusto()->Valor(), 5);
    // The price of 5 holds until the cooldown has run out. After ten minutes on the clock the same
    // ladder object costs nothing, so GetCusto reckons the price when it is asked.
    Time.Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(ladder->GetCusto()->Tipo(), Domain::CustoType::Free);

    sample.ExpectStrict<Response::Ladder>({}, {}, false);
    sample.ExpectRefused<Response::Ladder>({{"Titulo", nullptr},
                                            {"TotalSteps", 0},
                                            {"TotalRodadas", 0},
                                            {"Steps.0.Status", -1},
                                            {"Steps.0.Numero", 0},
                                            {"Steps.0.Rodadas", Json::Array()},
                                            {"Steps.0.Rodadas.0.Status", -1},
                                            {"Steps.0.Challenger.Nome", nullptr},
                                            {"Steps.0.Challenger.Dificuldade", -1}},
                                           false);
}

// The mark is tested in two ways: on a summary that is updated in place, and on one read again
// from the server's answer, where the tracker has to remember that the ladder was opened.
TEST_F(ModeModels, LaddersAreMarkedUntilTheyAreOpened) {
    const WireSample running("ladder_resumo_list");
    const auto summary = running.Read<Response::LadderResumoList>()->ToDomain(Tracker).at(0);
    EXPECT_TRUE(summary->ShouldShowNotification && summary->Iniciada && summary->CurrentStep->RodadaAtual == 2);
    const auto ladder = WireSample("ladder").Read<Response::Ladder>()->ToDomain(true);
    // The update leaves the summary complete and unmarked, and it shares the ladder's Cooldown
    // object, so the two cannot drift apart.
    summary->UpdateLadder(ladder);
    EXPECT_TRUE(summary->Completa && !summary->ShouldShowNotification && summary->Cooldown == ladder->Cooldown);
    Tracker->AddLadderAberta(ladder);
    // The list is converted again because the update above changed the old summary alone. The new
    // one is unmarked thanks to the tracker.
    EXPECT_FALSE(running.Read<Response::LadderResumoList>()->ToDomain(Tracker).at(0)->ShouldShowNotification);
    running.ExpectStrict<Response::LadderResumoList>({}, {}, Tracker);

    const WireSample scheduled("ladder_agendada_list");
    EXPECT_EQ(scheduled.Read<Response::LadderAgendadaList>()->ToDomain().at(0)->Cooldown->RemainingTime().Days(), 2);
    scheduled.ExpectStrict<Response::LadderAgendadaList>({}, {});
    scheduled.ExpectRefused<Response::LadderAgendadaList>({{"LaddersAgendadas.0.Body", " "}});
}

// The mode is set by the conversion, so a ladder match counts as one even when the answer names
// another mode. How it was paid is also handed in by the caller, as with the origin and the kind.
TEST_F(ModeModels, ALadderMatchIsOneWhateverModeTheAnswerNames) {
    const auto ladder = WireSample("ladder").Read<Response::Ladder>()->ToDomain(false);
    const Ref<ILanguageService> languages = New<OnlyEnglish>();
    const auto paid = Domain::DespesaType::Gems;
    const WireSample sample("partida_ladder");
    const auto match = sample.Read<Response::PartidaLadder>()->ToDomain(ladder, languages, Me, paid, Origin, Kind, {});
    EXPECT_EQ(std::tuple(match->GameMode(), match->NumeroRodada, match->Despesa),
              std::tuple(Domain::GameMode::Ladder, 3, paid));
    EXPECT_TRUE(match->Finalizada && match->ShouldShowReward() && Domain::LadderRoundInfo(match).RedeemPrizes);
    // A Ref to the base type, made from the raw pointer, must still compare equal to the Ref of
    // the ladder match.
    EXPECT_EQ(Ref<Domain::Partida>(match.Get()), match);
    sample.ExpectStrict<Response::PartidaLadder>({"PlayerRefresh.*"}, {}, ladder, languages, Me, paid, Origin, Kind,
                                                 TimeSpan());
}

TEST_F(ModeModels, AConsensusMatchFromItsContentToItsResult) {
    const WireSample content("consensus_conteudo");
    const auto categories = content.Read<Response::ConsensusConteudo>()->ToDomain(Content)->ConsensusCategorias;
    EXPECT_THAT(categories.at(0)->Letras, ElementsAre("A", "B"));
    // Content holds Fruit alone, so the second category is not found. It stays in the list as
    // null, and code that reads the list has to check for that.
    EXPECT_TRUE(categories.at(0)->Categoria == Fruit && !categories.at(1)->Categoria);
    content.ExpectStrict<Response::ConsensusConteudo>({}, {}, Content);

    const auto mode = New<Domain::ConsensusGameMode>(Domain::GameMode::Consensus, 1, 4);
    const WireSample start("consensus_partida");
    const auto match = start.Read<Response::ConsensusPartida>()->ToDomain(mode, Language, Content, Origin, Kind);
    // The 4 is the last argument of the mode above: the energy at the start comes from the game's
    // rules. The letter is not ASCII and takes two bytes in UTF-8, so Letra has to be text and not
    // a single char.
    EXPECT_EQ(std::tuple(match->Rodada->Letra, match->EnergiaRestante), std::tuple("Ä", 4));
    const auto second = match->Palavras.at(1);
    // Related words are links to the other words of the match and not bare ids: the second word,
    // at position 1, leads to the one at position 0.
    EXPECT_EQ(std::tuple(second->Posicao, second->Relacionadas.at(0)->Posicao, second->Tamanho, second->Pontuacao),
              std::tuple(1, 0, 6, 20));
    start.ExpectStrict<Response::ConsensusPartida>({}, {}, mode, Language, Content, Origin, Kind);
    // In the list of categories an unknown one is left null, but a match cannot be played without
    // its category, so there an id that Content does not hold is refused. So is a match without
    // words.
    start.ExpectRefused<Response::ConsensusPartida>(
        {{"PalavrasConsensus", Json::Array()}, {"Categoria", Guid().ToString()}}, mode, Language, Content, Origin,
        Kind);

    EXPECT_EQ(Sent(Request::ConsensusValidateRequest("ANANAS", match)).ToString(),
              R"({"Partida":"00000000-0000-0000-0000-000000000061","Resposta":"ANANAS"})");
    const WireSample verdict("consensus_resposta_rodada");
    EXPECT_EQ(verdict.Read<Response::ConsensusRespostaRodada>()->ToDomain()->Posicao, 1);
    verdict.ExpectStrict<Response::ConsensusRespostaRodada>({}, {});

    const WireSample end("consensus_partida_resultado");
    const auto result = end.Read<Response::ConsensusPartidaResultado>()->ToDomain(match);
    const auto stats = result->PlayerStatsConsensusResumo;
    EXPECT_EQ(std::tuple(result->PalavrasCorretas, stats->Tentativas, stats->Pontuacao, stats->MaiorPontuacaoDia),
              std::tuple(2, 6, 50, 70));
    end.ExpectStrict<Response::ConsensusPartidaResultado>({"RewardDoubleXpInfo", "PlayerRefresh.*"}, {}, match);
    // A result is taken for the match it belongs to: another match id, or statistics of another
    // category, is refused.
    end.ExpectRefused<Response::ConsensusPartidaResultado>(
        {{"Partida", Guid().ToString()}, {"PlayerStatsConsensus.Categoria", Guid().ToString()}}, match);
}

// As in the consensus content, a category that is not held becomes null and keeps its place in the
// list, here the first.
TEST_F(ModeModels, ASecretWordMatchFromItsContentToItsResult) {
    const WireSample content("palavra_secreta_conteudo");
    EXPECT_THAT(content.Read<Response::PalavraSecretaConteudo>()->ToDomain(Language, Content)->Categorias,
                ElementsAre(nullptr, Fruit));
    content.ExpectStrict<Response::PalavraSecretaConteudo>({}, {}, Language, Content);

    const auto reveal = New<Domain::PowerUpLetterRevealConfig>(Price, 5, Domain::PowerupType::DicaPalavraSecreta);
    const WireSample start("palavra_secreta_partida");
    const auto match = start.Read<Response::PalavraSecretaPartida>()->ToDomain(Language, Content, reveal, Origin, Kind);
    EXPECT_FALSE(match->Id.IsEmpty());
    start.ExpectStrict<Response::PalavraSecretaPartida>({}, {}, Language, Content, reveal, Origin, Kind);
    start.ExpectRefused<Response::PalavraSecretaPartida>({{"Categoria", Guid().ToString()},
                                                          {"PalavraSecreta", nullptr},
                                                          {"PosicaoPalavraSecreta", -1},
                                                          {"TotalPalavras", 0}},
                                                         Language, Content, reveal, Origin, Kind);

    const auto mode = New<Domain::SecretWordGameMode>(Domain::GameMode::SecretWord, 1, 5.0f, 20.0f, reveal);
    const WireSample attempt("palavra_secreta_tentativa");
    attempt.ExpectStrict<Response::PalavraSecretaTentativa>({}, {}, mode, "LIME", match);
    // Positions 95, 104 and 3 are valid guesses, and -1 stands for a word that is not accepted.
    // All four are submitted, but the last is not added to the guesses, which gives Tentativas 4
    // and Acertos 3 below.
    for (const int position : {95, 104, 3, -1}) {
        match->IncreaseSubmitCount();
        // With gives an altered sample and leaves attempt as it was, so each position is tried on
        // the sound answer.
        const auto guess = attempt.With("Resposta.Posicao", position)
                               .Read<Response::PalavraSecretaTentativa>()
                               ->ToDomain(mode, "LIME", match);
        if (guess->Status != Domain::GuessStatus::Invalid) match->UpdateGuesses(guess, guess->Status);
    }
    match->AddDespesa(Spend(10));
    // The text itself is compared, so the keys have to leave in this order too.
    EXPECT_EQ(
        Sent(Request::SecretWordPartidaResultadoRequest(match)).ToString(),
        R"({"Tentativas":4,"Acertos":3,"RespostasProximas":2,"Vitoria":false,"Despesas":[{"Tipo":2,"Valor":10}]})");

    const WireSample end("palavra_secreta_partida_resultado");
    const auto result = end.Read<Response::PalavraSecretaPartidaResultado>()->ToDomain(match);
    EXPECT_EQ(result->SecretWord, "MANGO");
    // The shares are not parts of a whole. With 2, 0 and 1 valid guesses in the three bands, 2/2,
    // 0/2 and 1/2 give these numbers, as when each band is measured against the fullest one.
    // Measured against all three guesses, the first would be 0.67.
    EXPECT_EQ(std::tuple(result->NearGuessesPercentual(), result->OnTheWayGuessesPercentual(),
                         result->FarGuessesPercentual()),
              std::tuple(1.0f, 0.0f, 0.5f));
    end.ExpectStrict<Response::PalavraSecretaPartidaResultado>({"Premiacao", "RewardDoubleXpInfo", "PlayerRefresh.*"},
                                                               {}, match);
}

}  // namespace
}  // namespace Velkor::Quillo::Service::Model
