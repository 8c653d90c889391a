/*
 * Follows a match round from its setup to its result. A playable round gets time fed to it and is
 * stopped by a duda; a setup offers categories and letters, lets them be swapped, and is turned
 * into a round by the match once a letter and hints are there. Result and summary tests cover the
 * scoring of answers, the time left and the single nudge. Time inside a round comes from explicit
 * calls, while the summary reads a virtual clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/console.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/partida_resumo.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "support/domain/samples.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace Samples;
using namespace testing;

TimeSpan Seconds(double count) {
    return TimeSpan::FromSeconds(count);
}

// Builds a round with one category, so a test about time has just the available seconds to vary.
Ref<RodadaJogavel> ServerRound(double availableSeconds) {
    return New<RodadaJogavel>(IdOf("round"), "A", 2, std::vector{Category("fruit")->ToCategoriaJogavel()},
                              Seconds(availableSeconds));
}

// The two limits act differently: a value below 8 is an error, while one above 60 is cut down to
// 60.
TEST(RodadaJogavel, TakesBetweenEightAndSixtySecondsFromTheServer) {
    EXPECT_THROW(ServerRound(7), ArgumentError);
    EXPECT_EQ(ServerRound(8)->TempoDisponivel, Seconds(8));
    EXPECT_EQ(ServerRound(90)->TempoDisponivel, Seconds(60));
}

// Each round offers 30 seconds. Classic and Ladder count the time played but no more than that, so
// 30.02 and 31 both become 30. Zen counts 60 even after 20 seconds of play. The real time keeps
// the played value in each case.
TEST(RodadaJogavel, DudaSettlesTheCountedTimeByModeAndKeepsTheRealOne) {
    const struct {
        GameMode Mode;
        double Played;
        double Counted;
    } cases[] = {
        {GameMode::Classic, 8, 8}, {GameMode::Classic, 30.02, 30}, {GameMode::Ladder, 31, 30}, {GameMode::Zen, 20, 60}};
    for (const auto& [mode, played, counted] : cases) {
        const auto round = ServerRound(30);
        round->OnTimePassed(Seconds(played));
        // The limit is exclusive here: at exactly 8 seconds CanDuda is still false, although the
        // call below goes through.
        EXPECT_EQ(round->CanDuda(), played > 8);
        round->Duda(mode);
        // The round has stopped, so these 99 seconds must reach neither the counted nor the real
        // time.
        round->OnTimePassed(Seconds(99));
        EXPECT_EQ(round->TempoDeJogo, Seconds(counted));
        EXPECT_EQ(round->TempoRealDeJogo, Seconds(played));
    }
}

TEST(RodadaJogavel, AnEarlyDudaThrowsAndOneInAnotherModeIsLogged) {
    const auto early = ServerRound(30);
    early->OnTimePassed(Seconds(7));
    EXPECT_THROW(early->Duda(GameMode::Classic), InvalidOperationError);
    // The early call throws but still leaves the round stopped, so a caller that catches the error
    // cannot simply play on.
    EXPECT_TRUE(early->Stopped);

    // Has to exist before the call, since it collects the errors written while it is alive. A mode
    // without the mechanic is logged and does not throw.
    ConsoleCapture console;
    const auto round = ServerRound(30);
    round->OnTimePassed(Seconds(9));
    round->Duda(GameMode::Marathon);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("without duda mechanic: Marathon")));
}

// The round holds just the fruit category, so a hint for another id leaves it without one.
TEST(RodadaJogavel, NeedsAHintForEveryCategory) {
    EXPECT_THROW(ServerRound(30)->SetHints({New<Hint>(IdOf("other"), "Ap", "Apple")}), InvalidOperationError);
}

class RoundSetup : public Test {
protected:
    // The report callback lowers the weights of the categories shown, in the same configuration
    // whose "en" map the setup draws from. It holds its own reference to that configuration. The
    // letter source yields only B.
    Ref<RodadaSetup> Create(DificuldadeCategoria difficulty = {}, Ref<ILanguage> language = English()) {
        const auto report = [weights = Weights](const auto& code, const auto& shown) {
            weights->UpdateCategoriesLocalInfo(code, shown);
        };
        return Handler.CreateRodadaSetup(
            language, Content, Infos, [] { return std::vector<std::string>{"B"}; }, report, 1, 1, true, false,
            difficulty);
    }

    // These members are built in declaration order, each from the one before. The starting weight
    // of 4 is what lets a halved category be recognised later by a weight of 2.
    Ref<LanguageContent> Content = ContentUpdate(Categories("c", 20, 4))->ToLanguageContent();
    Ref<CategoriesConfig> Weights = New<CategoriesConfig>()->Setup({Content});
    Ref<LocalCategoryInfoMap> Infos = Weights->CategoriesLocalInfoPerLanguage.at("en");
    RodadaSetupHandler Handler;
};

TEST_F(RoundSetup, BecomesTheMatchsRoundAndHalvesEveryCategoryShown) {
    const auto setup = Create();
    Partida match(GameMode::Classic, English(), New<PartidaPlayer>(Player(), 0), nullptr, setup, {}, {});
    EXPECT_TRUE(match.RecemCriada() && match.IsPrimeiraRodada() && match.PodeJogar());

    // The same slot is swapped twice, and the list is read again for the second call because the
    // first one put a new category there.
    setup->RessortearCategoria(setup->CategoriasEscolhidas[2]);
    const auto replacement = setup->RessortearCategoria(setup->CategoriasEscolhidas[2]);
    // A category that is not on offer cannot be swapped.
    EXPECT_THROW(setup->RessortearCategoria(Category("stranger")), ArgumentOutOfRangeError);
    setup->AdicionarDespesa(Player()->FazerDespesa(New<Custo>(CustoType::Coins, 10)));

    // Built after the swaps, so that each category now on offer, including the replacement, has
    // its hint.
    const auto hints = Lists::Select(setup->CategoriasEscolhidas, [](const auto& category) {
        return New<Hint>(category->Id, "B...", "B" + category->Nome);
    });
    // The same hints succeed two lines later, so the missing letter alone is the cause. Drawing a
    // letter does not select it; SetCurrentLetter does.
    EXPECT_THROW(match.CriarRodada(hints), InvalidOperationError);
    setup->SetCurrentLetter(setup->SortearLetra());
    match.CriarRodada(hints);

    EXPECT_FALSE(match.CriandoRodada());
    const auto round = match.RodadaAtual;
    EXPECT_EQ(round->Letra, "B");
    EXPECT_TRUE(round->Desafiante);
    EXPECT_EQ(round->TempoDisponivel, Seconds(60));
    EXPECT_THAT(round->Despesas, SizeIs(1));
    ASSERT_THAT(round->Categorias, SizeIs(5));
    // Reading the revealed answer leaves the hint unused, whereas GetDica marks it as used, so the
    // order of these checks matters.
    EXPECT_EQ(round->Categorias[2]->GetRespostaRevelada(), "B" + replacement->Nome);
    EXPECT_FALSE(round->Categorias[2]->DicaUsada);
    EXPECT_EQ(round->Categorias[2]->GetDica(), "B...");
    EXPECT_TRUE(round->Categorias[2]->DicaUsada);
    // Five categories were shown at first and two more came in through the swaps. All seven
    // dropped from 4 to 2, including those swapped out.
    EXPECT_EQ(Lists::CountIf(*Infos, [](const auto& entry) { return entry.second->CurrentWeight == 2; }), 7);
}

// The flag compares with the letter just before: A, then A again gives a free spin, and B takes it
// away. A letter outside the content is refused.
TEST_F(RoundSetup, TheSameLetterTwiceMakesOneSpinFree) {
    const auto setup = Create();
    for (const auto& [letter, free] : {std::pair{"A", false}, {"A", true}, {"B", false}}) {
        setup->SetCurrentLetter(letter);
        EXPECT_EQ(setup->NextRespinFree, free);
    }
    EXPECT_THROW(setup->SetCurrentLetter("Q"), ArgumentOutOfRangeError);
}

// The handler remembers its last pools. A plain request builds new ones, VeryEasy in English
// reuses them, and VeryEasy in another language has to build again.
TEST_F(RoundSetup, OnlyAForcedDifficultyInTheSameLanguageKeepsThePools) {
    const auto first = Create()->RodadaConteudo;
    const auto second = Create()->RodadaConteudo;
    EXPECT_NE(first, second);
    EXPECT_EQ(Create(DificuldadeCategoria::VeryEasy)->RodadaConteudo, second);
    EXPECT_NE(Create(DificuldadeCategoria::VeryEasy, New<ILanguage>("pt", "Português", false))->RodadaConteudo, second);
}

TEST_F(RoundSetup, TheMatchCountsPowerUpsByKind) {
    Partida match(GameMode::Zen, English(), New<PartidaPlayer>(Player(), 0), nullptr, Create(), {}, {});
    for (const PowerupType type : {PowerupType::SortearCategoria, PowerupType::SortearTodasCategorias,
                                   PowerupType::GirarRoleta, PowerupType::Dica, PowerupType::RevelarResposta}) {
        match.UsouPowerUp(type);
    }
    // Both category kinds go into one count, giving 2. Only one of Dica and RevelarResposta adds
    // to the hints, but all five are in the total.
    EXPECT_THAT(
        (std::vector{match.PowerUpsUsados, match.CategoriasTrocadas, match.LetrasTrocadas, match.HintsUtilizadas}),
        ElementsAre(5, 2, 1, 1));
}

TEST(RodadaResultado, WeighsVerdictsAndCountsAMissingOpponentAsNothing) {
    const auto answers = Lists::Select(
        std::vector{Resultado::Certo, Resultado::MeioCerto, Resultado::Raro, Resultado::Errado}, [](Resultado verdict) {
            return New<CategoriaResposta>(Guid(), "Fruit", "Sweet", 1, false, New<Resposta>("Apple", verdict, 5),
                                          nullptr);
        });
    const RodadaResultado result({}, "A", 1, answers, {}, {}, {}, ResultadoState::EmAndamento, 0, 0, nullptr);
    // Certo and Raro weigh 1 each, MeioCerto a half and Errado nothing, which adds up to 2.5. The
    // points of 5 given to each answer play no part.
    EXPECT_EQ(result.PontuacaoAbsolutaPlayer(), 2.5f);
    EXPECT_EQ(result.RarasPlayer(), 1);
    // Each opponent answer is null here and must be counted as zero without being read.
    EXPECT_EQ(result.PontuacaoAbsolutaOponente(), 0);
    EXPECT_EQ(result.RarasOponente(), 0);
    EXPECT_FALSE(result.Finalizada());
}

TEST(PartidaResumo, RunsOutAndAllowsOneNudge) {
    VirtualClock clock;
    PartidaResumo entry({}, GameMode::Classic, New<PartidaPlayerResumo>(Player(), 0), nullptr, Seconds(60),
                        PartidaStatus::Aguardando, true, English(), 1);
    clock.Advance(Seconds(61));
    // The time left is not held at zero: 60 seconds minus 61 gives -1. Running out does not block
    // the nudge either; having nudged once does.
    EXPECT_EQ(entry.ExpiraEm(), Seconds(-1));
    EXPECT_TRUE(entry.PodeAgir());
    entry.Cutucar();
    EXPECT_FALSE(entry.PodeAgir());
    EXPECT_THROW(entry.Cutucar(), InvalidOperationError);
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
