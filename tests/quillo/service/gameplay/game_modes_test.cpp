/*
 * Plays marathon, secret word, consensus and ladder matches through their services, from the entry
 * to the result. A match is normally obtained from its service, answered through validation calls
 * and closed with a call that brings back the result. Switch changes how the test server behaves,
 * Called looks for a request it received, and the matches where something was spent or won end by
 * checking that the wallet still agrees with the server.
 */
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_partida_resultado.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/ladder/step.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_partida_resultado.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/domain/marathon/marathon_score.h"
#include "quillo/domain/partida/categoria_jogavel.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/secret_word/guess.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/domain/secret_word/secret_word_partida_resultado.h"
#include "quillo/domain/secret_word/secret_word_rodada_setup.h"
#include "quillo/service/consensus/i_consensus_service.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/secret_word/i_secret_word_service.h"
#include "support/service/game_bench.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using namespace testing;

class GameModesTest : public GameBench {
protected:
    GameModesTest() { Start(12); }

    Ref<Despesa> Pay(const Ref<Custo>& cost) const { return Get<IPlayerService>()->FazerDespesa(cost); }

    // The entry is priced by the loaded marathon, so that load has to finish before the payment,
    // and the expense is then passed on to GetPartida. The run itself is read from the service
    // afterwards.
    Ref<MarathonPartida> StartMarathon() {
        const auto marathons = Get<IMarathonService>();
        Data(marathons->GetPartida(Language(), Pay(Data(marathons->GetMarathon())->GetCusto()), Origin, Kind));
        return marathons->Partida();
    }

    // Takes a hint to learn the full text of the right answer and submits that. Callers must go on
    // with the returned run, since the one passed in does not show the next round's category.
    Ref<MarathonPartida> AnswerRight(const Ref<MarathonPartida>& run) {
        const auto marathons = Get<IMarathonService>();
        return Data(marathons->ValidateRodada(Data(marathons->PegarDica(run))->TextoCompleto, run));
    }
};

TEST_F(GameModesTest, AMarathonRunsFromItsFirstWordToTheRanking) {
    const auto marathons = Get<IMarathonService>();
    const auto first = StartMarathon();
    // Handing out the run sends no play request yet.
    EXPECT_FALSE(Called("marathon/play"));

    // A wrong word uses up round 1 but keeps the category, while the right answer that follows
    // moves the run to another one.
    auto run = Data(marathons->ValidateRodada("zzzz", first));
    EXPECT_EQ(run->RodadaAtual->Numero, 2);
    EXPECT_EQ(run->RodadaAtual->Categoria, first->RodadaAtual->Categoria);
    run = AnswerRight(run);
    EXPECT_NE(run->RodadaAtual->Categoria, first->RodadaAtual->Categoria);

    EXPECT_EQ(marathons->CriaResultado(run)->MarathonScore, run->PlayerScore);
    const auto result = Data(marathons->TerminarPartida(run));
    EXPECT_FALSE(result->AssistiuRewarded);
    ExpectWalletInStepWithServer();

    // The event from before the run stays out of date, however many loads fail.
    Switch("fail marathon/get 2");
    EXPECT_TRUE(Fails(marathons->GetMarathon()));
    EXPECT_TRUE(Fails(marathons->GetMarathon()));
    // Both failures are used up, so this load succeeds and its event is kept: the next call
    // returns the same object. The summary then shows the score of the run that has just ended.
    const auto event = Data(marathons->GetMarathon());
    EXPECT_EQ(Data(marathons->GetMarathon()), event);
    EXPECT_GT(marathons->MarathonResumo()->Pontuacao, 0);
    EXPECT_EQ(marathons->MarathonResumo()->Pontuacao, result->MarathonScore->Pontuacao);
}

TEST_F(GameModesTest, AContinuedMarathonStillReportsWhatWasSpentBeforeIt) {
    const auto marathons = Get<IMarathonService>();
    const auto run = AnswerRight(StartMarathon());
    // Pular only returns the expense; the caller has to add it to the run, or the play request
    // checked below would not report the 9.
    run->AdicionarDespesa(marathons->Pular(9));
    marathons->CriaResultado(run);

    const auto continued = marathons->TentarNovamente();
    // No payment is passed because the service already holds the continued run. GetPartida must
    // leave that run in place and not start another: it keeps its round number and gets
    // TempoContinuar as its time.
    Data(marathons->GetPartida(Language(), nullptr, Origin, Kind));
    EXPECT_EQ(marathons->Partida(), continued);
    EXPECT_EQ(continued->RodadaAtual->Numero, run->RodadaAtual->Numero);
    EXPECT_EQ(continued->TempoPartida, Config()->MarathonConfig->TempoContinuar);

    const auto last = AnswerRight(continued);
    // The 9 spent before the continuation travels with the play request, and the closing request
    // has an empty list. The expense is thus reported once, which the wallet check at the end
    // depends on.
    EXPECT_TRUE(Called("marathon/play", {R"("Despesas":[{"Tipo":2,"Valor":9}])"}));
    // A run that has already been continued ends for good.
    EXPECT_EQ(marathons->CriaResultado(last)->ResultadoState, MarathonResultadoState::Terminou);
    EXPECT_TRUE(Data(marathons->TerminarPartida(last))->AssistiuRewarded);
    EXPECT_TRUE(Called("marathon/terminarPartida", {R"("Despesas":[])"}));
    ExpectWalletInStepWithServer();
}

TEST_F(GameModesTest, AnAbandonedMarathonLeavesNothingToTheNext) {
    const auto marathons = Get<IMarathonService>();
    marathons->CriaResultado(AnswerRight(StartMarathon()));
    // The first run had a right answer to its credit and was never closed. A score of 0 shows that
    // the new run takes over neither those points nor the old result.
    EXPECT_EQ(marathons->CriaResultado(StartMarathon())->MarathonScore->Pontuacao, 0);
}

TEST_F(GameModesTest, ASecretWordIsGuessedAndPaidFor) {
    const auto secretWord = Get<ISecretWordService>();
    const auto offer = Data(secretWord->GetSecretWordRodadaSetup(Language()));
    // Asking again before a match has begun returns the same offer, not a new one.
    EXPECT_EQ(Data(secretWord->GetSecretWordRodadaSetup(Language())), offer);
    // The draw has to succeed before CategoriasSorteadas[0] is read, hence an assertion that stops
    // the test.
    ASSERT_TRUE(offer->SortearOpcoesDaRodada(3));
    // GetPartida has no parameter for the category, so it must be set on the service first.
    secretWord->SetCategoria(offer->CategoriasSorteadas[0]);
    Data(secretWord->GetPartida(Language(), nullptr, Origin, Kind));
    const auto partida = secretWord->Partida();

    // The guess is trimmed, stripped of its accent and put in capitals before it is sent, so the
    // server receives ZZEZ. A word it does not accept comes back as Invalid, not as an error.
    EXPECT_EQ(Data(secretWord->ValidateGuess(" zzéz ", partida))->Status, GuessStatus::Invalid);
    EXPECT_TRUE(Called("palavrasecreta/play", {R"("ZZEZ")"}));
    const auto guess = Data(secretWord->ValidateGuess(Switch("secret"), partida));
    EXPECT_EQ(guess->Status, GuessStatus::Correct);
    // Validation only judges the guess. Counting it, entering it in the match and declaring the
    // win are up to the caller and must happen before the match is ended.
    partida->IncreaseSubmitCount();
    partida->UpdateGuesses(guess, guess->Status);
    partida->Win();

    Switch("fail palavrasecreta/terminarpartida");
    // The failed attempt must leave the match fit to be ended again, because the retry uses the
    // same object and still has to bring the coins.
    EXPECT_TRUE(Fails(secretWord->TerminarPartida(partida)));
    EXPECT_TRUE(Data(secretWord->TerminarPartida(partida))->PremiacaoRecebida->PossuiPremiosDeCoins());
    ExpectWalletInStepWithServer();
}

TEST_F(GameModesTest, GuessesCountTowardsTheTooltipAcrossRestarts) {
    // The loop makes 14 guesses, from 1 to 14. The tooltip is still held back after the restart,
    // and the fifteenth guess releases it, so the count must have been stored.
    for (int guess = 1; guess < 15; ++guess) Get<ISecretWordService>()->IncreaseSubmitCounter();
    Restart();
    EXPECT_FALSE(Get<ISecretWordService>()->CanShowPowerUpTooltip());
    Get<ISecretWordService>()->IncreaseSubmitCounter();
    EXPECT_TRUE(Get<ISecretWordService>()->CanShowPowerUpTooltip());
}

TEST_F(GameModesTest, AConsensusMatchIsJudgedAndPaidFor) {
    const auto consensus = Get<IConsensusService>();
    Data(consensus->GetPartida(Language(), nullptr, Origin, Kind));
    const auto partida = consensus->Partida();

    // A negative Posicao marks an answer that is not on the list. The word that the switch numbers
    // 2 has Posicao 1, so positions start one lower than the switch's count.
    EXPECT_LT(Data(consensus->ValidateAnswer("zzzz", partida))->RespostaAtual->Posicao, 0);
    EXPECT_EQ(Data(consensus->ValidateAnswer(Switch("consensus 2"), partida))->RespostaAtual->Posicao, 1);
    // Paying takes the coins from the wallet, but the match has to carry the expense as well for
    // its end to account for them.
    partida->AdicionarDespesa(Pay(New<Custo>(CustoType::Coins, 5)));
    EXPECT_EQ(Data(consensus->TerminarPartida(partida))->PalavrasCorretas, 1);
    ExpectWalletInStepWithServer();
}

TEST_F(GameModesTest, ModesWithoutPlayableContentFailAndAskAgain) {
    const auto content = Get<ILanguageContentService>()->GetContent(Language());
    // This changes the very content object that the services use, leaving them without a known
    // category. The old value is kept so that it can be put back.
    const auto temas = std::exchange(content->Temas, {});
    const auto entry = Get<IPlayerService>()->FazerDespesaFree();
    EXPECT_TRUE(Fails(Get<IMarathonService>()->GetPartida(Language(), entry, Origin, Kind)));
    EXPECT_TRUE(Fails(Get<ISecretWordService>()->GetSecretWordRodadaSetup(Language())));
    EXPECT_TRUE(Fails(Get<IConsensusService>()->GetPartida(Language(), nullptr, Origin, Kind)));

    content->Temas = temas;
    // The entry from the failed attempt is used again: a match that could not start has not
    // consumed it. The other modes also recover on a plain second call, so none of them holds on
    // to its failure.
    Data(Get<IMarathonService>()->GetPartida(Language(), entry, Origin, Kind));
    Data(Get<ISecretWordService>()->GetSecretWordRodadaSetup(Language()));
    Data(Get<IConsensusService>()->GetPartida(Language(), nullptr, Origin, Kind));
    EXPECT_TRUE(Called("marathon/conteudo"));

    // Now every match that the server offers is of an unknown category, and the tries must come to an end.
    content->Temas.clear();
    EXPECT_TRUE(Fails(Get<IConsensusService>()->GetPartida(Language(), nullptr, Origin, Kind)));
    // A consensus match was obtained a moment ago, so an empty result here shows that the failed
    // request does not leave the old match in place.
    EXPECT_FALSE(Get<IConsensusService>()->Partida());
}

TEST_F(GameModesTest, ALadderRoundIsWonAndOpeningTheLadderTakesItsMarkerOff) {
    const auto ladders = Get<ILadderService>();
    // Read before the ladder is opened, to be compared after the restart. The count must be one
    // lower by then, so the opening was stored and not just noted in memory.
    const int unopened = ladders->LadderNaoIniciadas();
    const auto ladder = Data(ladders->GetLadder(ladders->HomeCardLadderResumo(), false));
    const auto partida = Data(ladders->GetPartidaLadder(ladder, Pay(ladder->GetCusto()), Origin, Kind));
    // The classic service has to prepare the round before it can be answered, for ladder matches
    // too.
    Data(Get<IGameplayClassicService>()->PrepararRodada(partida));
    AnswerRound(*partida);
    EXPECT_TRUE(ladders->GetRoundInfo(Data(ladders->TerminarRodadaLadder(partida)))->RedeemPrizes);
    ExpectWalletInStepWithServer();

    Restart();
    EXPECT_EQ(Get<ILadderService>()->LadderNaoIniciadas(), unopened - 1);
}

TEST_F(GameModesTest, LaddersAreLoadedAgainOnlyWhenTheyAreOutOfDate) {
    const auto ladders = Get<ILadderService>();
    const auto reloads = [&] {
        // Drops the requests recorded so far, so that Called tells only whether this update asked
        // for the list.
        Switch("forget");
        Data(ladders->TryUpdateLadderList());
        return Called("ladder/list");
    };
    // After 9 minutes the list still counts as fresh; one more makes 10 and it is loaded again.
    Bench.Step(TimeSpan::FromMinutes(9));
    EXPECT_FALSE(reloads());
    Bench.Step(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(reloads());
    // The flag forces a load even though the list is new, and that load clears it, so the call
    // after it sends nothing.
    ladders->SetShouldUpdateAfterMatch(true);
    EXPECT_TRUE(reloads());
    EXPECT_FALSE(reloads());

    Switch("fail ladder/get");
    // One ladder that cannot be fetched fails the whole set of home cards. The next call starts
    // over and gives a card for each ladder, and the one after it returns those same cards.
    EXPECT_TRUE(Fails(ladders->GetLaddersParaHome()));
    const auto cards = Data(ladders->GetLaddersParaHome());
    EXPECT_EQ(cards.size(), ladders->Ladders().size());
    EXPECT_EQ(Data(ladders->GetLaddersParaHome()), cards);
}

}  // namespace
}  // namespace Velkor::Quillo::Service
