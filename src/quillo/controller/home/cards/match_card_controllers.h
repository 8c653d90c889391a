#pragma once

#include <vector>

#include "quillo/controller/home/cards/base_card_controller.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/partida/partida_resumo.h"
#include "quillo/service/text/text_key.h"
#include "quillo/view/home/match_card_view.h"

namespace Velkor::Quillo::Service {
class IImageFetcherService;
class IPartidaService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class ProfilePictureController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

class GameModeSetupController;

/// One of the player's matches. A tap opens it, or nudges an opponent who is slow to answer.
class MatchCardController : public BaseCardController {
    REFLECTED(MatchCardController);

public:
    NESTED_ENUM(MatchCardType, YourTurn = 0, WaitingOpponent, Poke, Result, Unknown);

    Handle<MatchCardController> Init(const Ref<Domain::PartidaResumo>& partidaResumo,
                                     const Ref<Service::IPartidaService>& partidaService,
                                     const Ref<Service::IImageFetcherService>& imageFetcherService,
                                     Action<Ref<Domain::PartidaResumo>> abrirPartida,
                                     const Handle<Engine::IAudioManager>& audioManager, int index);
    /// By the match as it stands now, whereas the card's look stays as Init found it.
    MatchCardType GetMatchCardType() const;

private:
    void SetOpponentName();
    void UpdateCardState();
    void SetFooterText();
    void JogarOuCutucar();
    void Cutucar();

    Handle<View::MatchCardView> MatchCardView_;
    Handle<Engine::TextController> NameText_;
    Handle<Engine::TextController> FooterText_;
    Handle<Engine::TextController> ExpireText_;
    Handle<Engine::ProfilePictureController> ProfilePictureController_;
    Handle<GameModeSetupController> GameModeSetup_;

    Ref<Domain::PartidaResumo> PartidaResumo_;
    Weak<Service::IPartidaService> PartidaService_;
    Action<Ref<Domain::PartidaResumo>> AbrirPartida_;
    MatchCardType MatchType_ = MatchCardType::Unknown;
};

/// A suggested opponent, dressed by the reason for the suggestion.
class DesafioItemController : public BaseCardController {
    REFLECTED(DesafioItemController);

public:
    struct CardStyle {
        REFLECTED(CardStyle);

        Domain::TipoDesafio TipoDesafio = Domain::TipoDesafio::Unknown;
        Handle<GameObject> Background;
        Service::TextKey HeaderTextKey = Service::TextKey::unknown;
    };

    Handle<DesafioItemController> Init(const Ref<Domain::Desafio>& desafio,
                                       const Ref<Service::IImageFetcherService>& imageFetcherService,
                                       const Handle<Engine::IAudioManager>& audioManager,
                                       Action<Ref<Domain::Desafio>> openDesafio, int index);

private:
    /// Throws InvalidOperationError for a type without a style.
    void SetStyle(Domain::TipoDesafio tipoDesafio);

    Handle<Engine::TextController> PlayerNameText_;
    Handle<Engine::TextController> TipoText_;
    Handle<Engine::ProfilePictureController> ProfilePictureController_;
    Handle<GameObject> BackgroundHolder_;
    std::vector<CardStyle> CardStyles_;
};

/// Starts a match against a random opponent.
class PartidaAleatoriaController : public BaseCardController {
    REFLECTED(PartidaAleatoriaController);

public:
    /// Throws ArgumentOutOfRangeError for a mode other than Classic and Zen.
    Handle<PartidaAleatoriaController> Init(Action<Domain::GameMode> iniciarPartida, Domain::GameMode gameMode,
                                            const Handle<Engine::IAudioManager>& audioManager, int index);

private:
    Handle<GameModeSetupController> GameModeController_;
    Handle<Engine::TextController> FooterText_;
};

namespace CardExtensions {

MatchCardController::MatchCardType ToMatchCardType(const Domain::PartidaResumo& partida);
/// Throws ArgumentOutOfRangeError for Unknown.
View::MatchCardView::MatchCardType ToMatchCardType(MatchCardController::MatchCardType matchCardType);
Domain::TipoPartidaAnalyticsIdentifier ToTipoPartidaAnalyticsIdentifier(Domain::TipoDesafio tipoDesafio);

}  // namespace CardExtensions

}  // namespace Velkor::Quillo::Controller
