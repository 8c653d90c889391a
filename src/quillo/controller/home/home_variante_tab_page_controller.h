#pragma once

#include "quillo/controller/home/base_home_tab_page_controller.h"

namespace Velkor::Quillo::Domain {
class Ladder;
}

namespace Velkor::Quillo::Controller {

class ConectarFacebookController;
class ConvidarAmigosController;
class GameModeCardsHolderController;
class HomeCardButtonsController;
class MissionsButtonController;

/// The home's second layout: a carousel of game modes with the buttons of the mode in its centre, the matches, the
/// missions and one card for friends. The card in the centre is remembered across showings.
class HomeVarianteTabPageController : public BaseHomeTabPageController {
    REFLECTED(HomeVarianteTabPageController);

public:
    void WillShow() override;
    void DidPause() override;
    void OnOverlayExit() override;

    void OnGameModeCardClicked(Domain::GameMode gameMode);
    void OpenChooseOpponentScene(Domain::GameMode gameMode);
    void OnInfoButtonClicked(Domain::GameMode gameMode);
    void ViuCardDaLadder(Ref<Domain::Ladder> ladder);

private:
    Handle<HomeCardsHolder> SuggestionCardsHolder() const override;
    void DestroyComponents() override;
    void StartHomeSequence() override;
    void InitOnboardingController() override;
    void ShowOnboarding() override;

    void InitSocialCard();
    Task<bool> CreateHomeCards();
    void CheckIntentAndShowCards();
    Task<bool> AtualizarMarathonResultado();
    void SaveCurrentHomeCardType();

    Handle<MissionsButtonController> MissoesCardController_;
    Handle<ConectarFacebookController> ConectarFacebookController_;
    Handle<ConvidarAmigosController> ConvidarAmigosController_;
    Handle<Controller::GameModeCardsHolderController> GameModeCardsHolderController_;
    Handle<Controller::HomeCardButtonsController> HomeCardButtonsController_;
};

}  // namespace Velkor::Quillo::Controller
