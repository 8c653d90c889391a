/*
 * Fills the home's carousel of game modes and checks the order of its cards, how it moves, its
 * refusal to be filled twice and the white laid over its cards. Open puts the carousel and its row
 * of buttons on a plain screen, and Build then runs the asynchronous filling to its end, which has
 * to happen before a test can look up or centre a card. The row acts on the card in the centre, so
 * the two are wired together and tested together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "base/console.h"
#include "engine/assets/assets.h"
#include "engine/render/canvas_group.h"
#include "quillo/controller/home/cards/game_mode_card_controller.h"
#include "quillo/controller/home/game_mode_cards_holder_controller.h"
#include "quillo/controller/home/home_card_buttons_controller.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/home/screen_status.h"
#include "quillo/engine/general/button_controller.h"
#include "support/game/game_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

using Domain::GameMode;

class GameModeCarouselTest : public GameFixture {
protected:
    void Open(int level) {
        Boot(level);
        Screen = OpenPlainScreen();
        // The buttons have to exist and be set up first, because the holder's Init takes them.
        Buttons = Instantiate<HomeCardButtonsController>("templates/home/variant/mode_buttons", Screen);
        Holder = Instantiate<GameModeCardsHolderController>("templates/home/variant/mode_carousel", Screen);
        Holder->GetTransform()->SetAnchoredPosition({0, 400});  // Clear of the buttons.
        // The row's callbacks write to Opened and the cards' callbacks to Clicked, so a test can
        // tell which of the two acted. The ladder and marathon callbacks are given no mode and
        // record a fixed one.
        Buttons->Init(
            Screen->GetManager<Engine::IAudioManager>(),
            {
                .AbrirPartidaAleatoria = [this](GameMode mode) { Opened.push_back(mode); },
                .AbrirEscolhaDeOponente = [](GameMode) {},
                .AbrirLobbyLadder = [this](const Ref<Domain::Ladder>&) { Opened.push_back(GameMode::Ladder); },
                .AbrirLobbyMarathon = [this] { Opened.push_back(GameMode::Marathon); },
                .AbrirPartidaSecretWord = [] {},
                .ViuCardDaLadder = [](const Ref<Domain::Ladder>&) {},
                .AbrirPartidaConsensus = [] {},
            });
        Holder->Init(Screen, Buttons,
                     {
                         .OnGameModeCardClicked = [this](GameMode mode) { Clicked.push_back(mode); },
                         .OnInfoClicked = [](GameMode) {},
                         .OpenChooseOpponent = [](GameMode) {},
                         .OpenLadderLobby = [this](const Ref<Domain::Ladder>&) { Clicked.push_back(GameMode::Ladder); },
                         .OpenMarathonLobby = [this] { Clicked.push_back(GameMode::Marathon); },
                     });
    }

    bool Build() {
        // Filling takes several frames, so the stage is stepped until the task ends. The result is
        // false when the holder refuses to fill.
        const Task<bool> built = Holder->MontarScrollGameModes();
        EXPECT_TRUE(StepUntil([&] { return built.IsCompleted(); }));
        return built.Result();
    }

    /// The first card made for that carousel index.
    Handle<GameModeCardController> CardOf(GameMode mode) const {
        // Counts positions along the card list and returns the first one found among the mode's
        // indices. With Zen at {1}, the first card is compared as 0 and passed over, and the
        // second as 1 and returned. A mode without a card gives null.
        int index = 0;
        for (const auto& card : Holder->СardList()) {
            const auto& indices = Holder->CardIndices(mode);
            if (std::ranges::find(indices, index++) != indices.end()) return card.As<GameModeCardController>();
        }
        return nullptr;
    }

    static float OverlayAlpha(const Handle<GameModeCardController>& card) {
        return card->FindChild("WhiteOverlay")->GetComponent<CanvasGroup>()->Alpha();
    }

    Handle<NavigableScene> Screen;
    Handle<HomeCardButtonsController> Buttons;
    Handle<GameModeCardsHolderController> Holder;
    std::vector<GameMode> Clicked;
    std::vector<GameMode> Opened;
};

TEST_F(GameModeCarouselTest, TheModesComeFirstThenTheLaddersAndTheMarathonLast) {
    Open(12);
    ASSERT_TRUE(Build());

    EXPECT_EQ(Holder->CardIndices(GameMode::Classic), std::vector{0});
    EXPECT_EQ(Holder->CardIndices(GameMode::Zen), std::vector{1});
    EXPECT_EQ(Holder->CardIndices(GameMode::Consensus), std::vector{2});
    EXPECT_EQ(Holder->CardIndices(GameMode::SecretWord), std::vector{3});
    // The four modes take 0 to 3, so the ladders start at 4 and the marathon follows the last of
    // them: with two ladders at 4 and 5 it would be at 6.
    const auto& ladders = Holder->CardIndices(GameMode::Ladder);
    ASSERT_FALSE(ladders.empty());
    EXPECT_EQ(ladders.front(), 4);
    EXPECT_EQ(Holder->CardIndices(GameMode::Marathon), std::vector{4 + static_cast<int>(ladders.size())});
}

TEST_F(GameModeCarouselTest, AnUnknownLadderStartsOnTheFirstLadderAndTheRowFollowsTheCentre) {
    Open(12);
    ASSERT_TRUE(Build());
    // A new Guid matches no ladder, so the holder has to fall back on one that exists and remember
    // its id.
    Holder->Show(New<Domain::HomeCardStatus>(GameMode::Ladder, Guid::NewGuid()));
    ASSERT_TRUE(StepUntil([&] { return Holder->CurrentCardType() == GameMode::Ladder; }));
    EXPECT_FALSE(Holder->LastLadderCardId().IsEmpty());

    Holder->GoToGameModeCard(GameMode::Classic);
    // The current type alone is not enough: the tap has to wait until the carousel is also at
    // rest.
    ASSERT_TRUE(StepUntil([&] { return Holder->CurrentCardType() == GameMode::Classic && !Holder->IsMoving(); }));
    Advance(1);
    Tap(Buttons->PrimaryButton());
    EXPECT_EQ(Opened, std::vector{GameMode::Classic});
}

TEST_F(GameModeCarouselTest, ACarouselIsFilledOnce) {
    Open(12);
    ASSERT_TRUE(Build());

    // Capturing starts after the first filling, so the single error expected belongs to the
    // second.
    ConsoleCapture console;
    EXPECT_FALSE(Build());
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Infinite scroll já montado")));
}

TEST_F(GameModeCarouselTest, TheWhiteGrowsWithTheDistanceAndCoversALockedCard) {
    Open(5);  // Zen opens at level 7.
    ASSERT_TRUE(Build());
    Holder->Show(GameMode::Classic);
    Step(2);

    const auto classic = CardOf(GameMode::Classic);
    const auto zen = CardOf(GameMode::Zen);
    ASSERT_TRUE(classic && zen);
    ASSERT_TRUE(classic->IsUnlocked && !zen->IsUnlocked);
    // The offset is set by hand and applied at once, with no frame between that could move the
    // card. A quarter to the left counts as a distance of 0.25: the open card gets an alpha of
    // 0.5, while the locked one is fully white whatever its distance and its padlock stands at 30.
    for (const auto& card : {classic, zen}) {
        card->CenterOffsetX = -0.25f;
        card->OnUpdateScrollItem();
    }
    EXPECT_FLOAT_EQ(OverlayAlpha(classic), 0.25f * 2);
    EXPECT_FLOAT_EQ(OverlayAlpha(zen), 1);
    EXPECT_FLOAT_EQ(zen->FindChild("Locked/Padlock")->GetTransform()->AnchoredPosition().y, 0.25f * 120);
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
