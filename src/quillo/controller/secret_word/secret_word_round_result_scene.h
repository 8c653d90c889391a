#pragma once

#include "quillo/controller/game_mode/guess_result_scene.h"
#include "quillo/controller/secret_word/secret_word_scene_data.h"

namespace Velkor::Quillo::Engine {
class ButtonController;
class MainButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class SecretWordStatsHolderView;
}

namespace Velkor::Quillo::Controller {

class GuessItemController;
class SecretWordShareScreenController;

/// The guesses of a match, counted by closeness.
class SecretWordStatsHolder : public Component {
    REFLECTED(SecretWordStatsHolder);

public:
    void Init(const Domain::SecretWordPartidaResultado& partidaResultado);

private:
    // The titles come with the layout, and the total stays hidden: the holder fills only the three counts.
    Handle<Engine::TextController> TotalGuessesTitle_;
    Handle<Engine::TextController> NearGuessesTitle_;
    Handle<Engine::TextController> OnTheWayGuessesTitle_;
    Handle<Engine::TextController> FarGuessesTitle_;
    Handle<Engine::TextController> TotalGuessesValue_;
    Handle<Engine::TextController> NearGuessesValue_;
    Handle<Engine::TextController> OnTheWayGuessesValue_;
    Handle<Engine::TextController> FarGuessesValue_;
    Handle<View::SecretWordStatsHolderView> HolderView_;
};

/// The end of a secret-word match: the word, found or not, how close the guesses came, and the prize.
class SecretWordRoundResultScene
    : public Tamsel::Engine::WithSceneData<SecretWordRoundResultSceneData, GuessResultScene> {
    REFLECTED(SecretWordRoundResultScene);

public:
    Task<> DidLoad() override;
    Task<> DidAppear() override;
    Task<> OnOverlayExit() override;

    void SetSceneInteraction(bool isInteractable);

private:
    Domain::GameMode Mode() const override { return Domain::GameMode::SecretWord; }
    void ShowModeInterstitial(Action<> then) override;

    void ShowSecretWord(const Domain::SecretWordPartidaResultado& resultado);
    void Share();
    void OpenSecretWordRound();

    Handle<Engine::MainButtonController> MainButton_;
    Handle<Engine::ButtonController> ShareButton_;
    Handle<SecretWordShareScreenController> SecretWordShareScreenController_;
    Handle<SecretWordStatsHolder> StatsHolder_;
    Handle<Engine::TextController> UserStatusWonText_;
    Handle<GuessItemController> CorrectGuessItem_;
    Handle<Engine::TextController> CategoryText_;
};

}  // namespace Velkor::Quillo::Controller
