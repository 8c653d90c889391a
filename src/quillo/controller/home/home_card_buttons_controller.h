#pragma once

#include "engine/scene/component.h"
#include "quillo/engine/audio/i_audio_manager.h"

namespace Velkor::Quillo::Domain {
class Ladder;
enum class GameMode : int;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class MainButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class CenterButtonsHolderView;
}

namespace Velkor::Quillo::Controller {

class RemainingTimeController;

/// The buttons under the carousel of game modes, which follow the card in its centre; under a locked mode, the level
/// at which it opens.
class HomeCardButtonsController : public Component {
    REFLECTED(HomeCardButtonsController);

public:
    struct Actions {
        Action<Domain::GameMode> AbrirPartidaAleatoria;
        Action<Domain::GameMode> AbrirEscolhaDeOponente;
        Action<Ref<Domain::Ladder>> AbrirLobbyLadder;
        Action<> AbrirLobbyMarathon;
        Action<> AbrirPartidaSecretWord;
        /// The player has seen this ladder's card.
        Action<Ref<Domain::Ladder>> ViuCardDaLadder;
        Action<> AbrirPartidaConsensus;
    };

    Handle<HomeCardButtonsController> Init(const Handle<Engine::IAudioManager>& audioManager, Actions actions);

    void SetupClassicGamemodeButtons();
    void SetupZenGamemodeButtons();
    void SetupSecretWordButtons();
    void SetupConsensusButtons();
    void SetupMarathonButtons();
    void SetupLadderButtons(const Ref<Domain::Ladder>& ladder);
    void SetupMultiplayerGameMode(Action<> primaryAction, Action<> secondAction);
    void SetupFreeSinglePlayerGameMode(Action<> action);
    void SetupLocked(int levelDesbloqueio);
    void LockedTextAttention();
    /// The centred card is leaving the centre.
    void OnDragStart(bool isUnlocked);

    /// The onboarding points at it.
    Handle<Engine::MainButtonController> PrimaryButton() const { return PrimaryButton_; }
    Handle<Engine::MainButtonController> SecondaryButton() const { return SecondaryButton_; }

private:
    void SetupMultiplayerMode(Domain::GameMode gameMode);

    Handle<Engine::MainButtonController> PrimaryButton_;
    Handle<Engine::MainButtonController> SecondaryButton_;
    Handle<RemainingTimeController> RemainingTimeController_;
    Handle<Engine::TextController> LockText_;
    Handle<View::CenterButtonsHolderView> ButtonsView_;

    Handle<Engine::IAudioManager> AudioManager_;
    Actions Actions_;
};

}  // namespace Velkor::Quillo::Controller
