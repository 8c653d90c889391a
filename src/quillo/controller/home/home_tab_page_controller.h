/*
 * Declares a home page that derives from BaseHomeTabPageController and overrides its hooks for
 * showing, leaving an overlay, the start sequence and onboarding. It adds tasks of its own that
 * report a bool for loading shop products and building the scrolls.
 */
#pragma once

#include "quillo/controller/home/base_home_tab_page_controller.h"

namespace Velkor::Quillo::Engine {
class MainButtonController;
}

namespace Velkor::Quillo::Controller {

// Declarations are enough here, since the class stores handles to these types and calls nothing on
// them.
class CarrosselCardsController;
class MediumCardsHolderController;

/// The home's usual layout: the matches, the suggestions and the button for a new game.
class HomeTabPageController : public BaseHomeTabPageController {
    REFLECTED(HomeTabPageController);

public:
    void WillShow() override;
    void OnOverlayExit() override;

private:
    Handle<HomeCardsHolder> SuggestionCardsHolder() const override;
    void StartHomeSequence() override;
    void InitOnboardingController() override;
    void ShowOnboarding() override;

    Task<bool> FinishLoadingShopProductsIfNecessary();
    Task<bool> MontarScrollsHome();
    void OnNewGameClick();

    Handle<Engine::MainButtonController> NewGameButton_;
    Handle<CarrosselCardsController> CarrosselCardsHolder_;
    Handle<MediumCardsHolderController> MediumCardsHolderController_;
};

}  // namespace Velkor::Quillo::Controller
