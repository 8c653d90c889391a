#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Tamsel::Engine {
class BaseScene;
}

namespace Velkor::Quillo::Domain {
class IDisplayPlayer;
class PartidaResumo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class ButtonController;
}

namespace Velkor::Quillo::View {
class SuggestionCardView;
}

namespace Velkor::Quillo::Controller {

class ContainerLoadingController;
class MatchCardController;
class PartidaAleatoriaController;

/// The panel of matches to play next. It fills itself from Init on, so as to be ready when it is shown.
class SuggestionCardsHolderController : public Component {
    REFLECTED(SuggestionCardsHolderController);

public:
    /// What the panel asks of its screen. Every way out passes through TryShowAppRateModal.
    struct Actions {
        Action<Ref<Domain::PartidaResumo>, Domain::TipoPartidaAnalyticsIdentifier> AbrirPartida;
        Action<Domain::GameMode> IniciarPartidaAleatoria;
        Action<Action<>> TryShowAppRateModal;
        Action<> FinalizaGameplay;
    };

    Handle<SuggestionCardsHolderController> Init(const Handle<Tamsel::Engine::BaseScene>& scene, Actions actions);
    void Show();
    /// As a part of the screen, which the player cannot close.
    void ShowPermanent();
    void Close();

    bool CanOpenAndClose() const { return CanOpenAndClose_; }
    bool IsOpen() const { return IsOpen_; }

private:
    Task<> GetFriends();
    Task<> CreateCards(std::vector<Ref<Domain::IDisplayPlayer>> friends);
    void OnMatchChosen(const Ref<Domain::PartidaResumo>& partidaResumo);
    void OnRandomMatchChosen(Domain::GameMode gameMode);
    void GoHome() { Actions_.TryShowAppRateModal(Actions_.FinalizaGameplay); }

    Handle<RectTransform> ContentHolder_;
    Handle<View::SuggestionCardView> SuggestionCardView_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<Engine::ButtonController> HomeButton_;
    Handle<ContainerLoadingController> ContainerLoadingController_;
    Handle<MatchCardController> MatchCardControllerTemplate_;
    Handle<PartidaAleatoriaController> PartidaAleatoriaControllerTemplate_;

    Handle<Tamsel::Engine::BaseScene> Scene_;
    Actions Actions_;
    Tamsel::Engine::LoadingKeyWithObj<ContainerLoadingController> LoadingKey_;
    bool CanOpenAndClose_ = false;
    bool IsOpen_ = false;
};

}  // namespace Velkor::Quillo::Controller
