#pragma once

#include "quillo/controller/home/cards/match_card_controllers.h"
#include "quillo/controller/home/home_cards_holder.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Domain {
class BaseNotification;
}

namespace Velkor::Quillo::View {
class CardsHolderView;
}

namespace Velkor::Quillo::Controller {

class ConvidarAmigosController;

/// The strip of the player's matches: those that wait for the player, the ways to start one, then those that wait for
/// the opponent. A pull, a match's notification and a return to the app all refresh it.
class MatchCardsHolderController : public HomeCardsHolder {
    REFLECTED(MatchCardsHolderController);

public:
    Handle<MatchCardsHolderController> Init(const Handle<Tamsel::Engine::BaseScene>& scene, SceneId analyticsIdentifier,
                                            Action<> onCardsUpdated, Action<Ref<Domain::PartidaResumo>> abrirPartida,
                                            Action<Domain::GameMode> abrirPartidaAleatoria);
    /// Replaces all cards; see Build. Throws InvalidOperationError before Init.
    Task<bool> MontarScrollPartidas();
    void DidResume();

    /// A tutorial holds the strip still while it points at it. Notifications then wait, as they would replace the card.
    void SetCardsHolderScrollEnabled(bool enabled);
    void GoToFirstCard();
    /// Null for an empty strip.
    Handle<BaseCardController> GetFirstCard() const;
    /// Unknown unless the first card is a match's.
    MatchCardController::MatchCardType GetFirstCardType() const;

    Handle<GameObject> OngoingOnboardingTarget;

private:
    void OnDestroy() override;
    void OnNotificationReceived(const Ref<Domain::BaseNotification>& notification);
    Task<ServiceResponse<>> GetAndCreateCards();
    void CreateCards(const std::vector<Ref<Domain::PartidaResumo>>& matches);
    void CreateMatchCard(const Ref<Domain::PartidaResumo>& match);
    void CreateRandomMatchCard(Domain::GameMode gameMode);
    void CreateInviteCard();

    Handle<RectTransform> ResumoHolder_;
    Handle<MatchCardController> MatchCardTemplate_;
    Handle<ConvidarAmigosController> ConvidarAmigosTemplate_;
    Handle<PartidaAleatoriaController> PartidaAleatoriaTemplate_;
    Handle<View::CardsHolderView> CardsHolderView_;
    bool MostraCardsDePartidaAleatoria_ = false;
    Handle<Engine::TextController> MatchCardsTittle_;

    SceneId AnalyticsIdentifier_ = SceneId::Unknown;
    Action<> CardsUpdated_;
    Action<Ref<Domain::PartidaResumo>> AbrirPartida_;
    Action<Domain::GameMode> AbrirPartidaAleatoria_;
    Action<> StopListening_;
    bool HeldStill_ = false;
    bool OutOfDate_ = false;
};

}  // namespace Velkor::Quillo::Controller
