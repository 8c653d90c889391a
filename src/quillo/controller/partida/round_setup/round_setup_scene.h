#pragma once

#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/partida/round_creation_scene.h"
#include "quillo/controller/partida/round_setup/rewarded_coins_category_controller.h"
#include "quillo/controller/partida/round_setup/round_setup_tutorial_controllers.h"

namespace Velkor::Quillo::Controller {

/// Deals the five categories of a new round, which the player may pay to have drawn again.
class RoundSetupScene : public Tamsel::Engine::WithSceneData<RoundSetupSceneData, RoundCreationScene> {
    REFLECTED(RoundSetupScene);

public:
    Task<> DidLoad() override;
    Task<> WillAppear() override;
    Task<> WillDisappear() override;
    /// There is no way back: it goes on, as the start button does.
    void OnBackClick() override;

private:
    void DealCategories();
    void InitTutorials();
    /// A tutorial of these categories is due on this visit.
    bool TutorialDue() const;
    void ShowBlot();
    void OfferRewardedCoins();
    void ChangeButtonsInteraction(bool interactable);
    void RefreshPowerUpCosts();
    void OnShuffleComplete();
    void OnStartClick();

    Task<Ref<Domain::Categoria>> RessortearCategoria(Ref<Domain::Categoria> categoria, Ref<Domain::Custo> custo);
    Task<> RessortearTodasCategorias();
    /// A refused spending comes back once its alert has closed.
    Task<Ref<Domain::Despesa>> FazerDespesa(Ref<Domain::Custo> custo);
    /// A tutorial's draw is free only once.
    void EndFreeUse(const Ref<Domain::Custo>& custo);

    void AbreAdScene(const Ref<Service::IFullScreenAdService>& service, const Ref<Domain::IFullScreenAdParams>& params);
    void OnCloseRewarded(bool watched);
    /// The reward's answer overwrites the wallet, so the server has to know the spendings first. Goes on to collect.
    Task<> SincronizarDespesas();
    Task<> CollectRewarded();

    Handle<Engine::ButtonController> StartButton_;
    Handle<Engine::ButtonController> ReshuffleAllButton_;
    Handle<View::RoundSetupView> RoundSetupView_;
    Handle<RoundSetupOnboardingTutorialController> OnboardingTutorialController_;
    Handle<RoundSetupTriggerTutorialController> TriggerTutorialController_;
    Handle<RewardedCoinsCategoryController> RewardedCoinsCategoryController_;
    Handle<CategoryHolderController> CategoryHolder_;
    /// The mascot and his speech above the categories.
    Handle<GameObject> Blot_;

    Ref<Domain::Custo> ReshuffleAllCost_;
    bool IsFirstShuffle_ = true;
    bool PlayingTriggerTutorial_ = false;
    bool PlayingOnBoardingTutorial_ = false;
    bool CanStart_ = false;
};

}  // namespace Velkor::Quillo::Controller
