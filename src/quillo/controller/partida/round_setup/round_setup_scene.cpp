/*
 * Runs the screen between the start of a round and the choice of its letter. DidLoad deals the
 * reels and prepares the tutorials and the coin offer, WillAppear sets the reels spinning, and
 * OnShuffleComplete unlocks the buttons once they rest. A redraw pays first, locks the buttons,
 * draws, and relies on the same callback to unlock them. Costs are shared objects from the
 * power-up config, which tutorials make free and this scene resets. A watched ad first
 * synchronises the round's spendings and then collects the reward.
 */
#include "quillo/controller/partida/round_setup/round_setup_scene.h"

#include <utility>

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "quillo/controller/ads/ads_scene_data.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/shop/no_currency_alert_controllers.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/drawing/rodada_conteudo.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(RoundSetupScene, (RoundCreationScene), StartButton_, ReshuffleAllButton_, RoundSetupView_,
            OnboardingTutorialController_, TriggerTutorialController_, RewardedCoinsCategoryController_,
            CategoryHolder_, Blot_);

Task<> RoundSetupScene::DidLoad() {
    co_await RoundCreationScene::DidLoad();
    BeginCreation(SceneData()->Partida, TextKey::draw_categories_title);
    AudioManager_->Duda();
    // Holds the config's own cost object, not its value, so a MakeFree by a tutorial and a Reset
    // here act on the same cost.
    ReshuffleAllCost_ = PowerUpConfig_->SortearTodasCategorias->Custo;
    StartButton_->Init(Bind(this, &RoundSetupScene::OnStartClick), AudioManager_);
    ReshuffleAllButton_->Init(Bind(this, &RoundSetupScene::RessortearTodasCategorias), ReshuffleAllCost_->Valor(),
                              AudioManager_);
    // The reels come before the tutorials, because InitTutorials passes on a copy of the holder's
    // list of reel controllers, and reels added later would be missing from it.
    DealCategories();
    InitTutorials();
    // Blot shows once on a screen. A tutorial's balloon, which has him too, sits where his speech would, beside the
    // categories, so he waits for it to close rather than leave a gap there.
    Blot_->SetActive(!TutorialDue());
    OfferRewardedCoins();
    // Nothing can be started or redrawn until the first deal comes to rest and OnShuffleComplete
    // turns the buttons on.
    ChangeButtonsInteraction(false);
    RoundSetupView_->Setup();
}

void RoundSetupScene::DealCategories() {
    CategoryHolder_->Init(RodadaSetup_->CategoriasEscolhidas,
                          RodadaSetup_->RodadaConteudo->LanguageContent->GetAllCategories(), AudioManager_,
                          Bind(this, &RoundSetupScene::OnShuffleComplete));
    CategoryHolder_->SetupCategoryShuffleOnClick(Bind(this, &RoundSetupScene::RessortearCategoria),
                                                 PowerUpConfig_->SortearCategoria->Custo,
                                                 RodadaSetup_->PowerupsEnabled());
    CategoryHolder_->Show();
}

void RoundSetupScene::InitTutorials() {
    const auto tutorials = GetService<ITutorialService>();
    const auto backManager = GetManager<Tamsel::Engine::BackManager>();
    const int order = GetCanvas()->SortingOrder();
    OnboardingTutorialController_->Init(tutorials, order, PowerUpConfig_, backManager, AudioManager_,
                                        HeaderController());
    TriggerTutorialController_->Init(tutorials, order, PowerUpConfig_, CategoryHolder_->RoundSetupItemControllers(),
                                     backManager, AudioManager_);
    OnboardingTutorialController_->SetOnClosed(Bind(this, &RoundSetupScene::ShowBlot));
    TriggerTutorialController_->SetOnClosed(Bind(this, &RoundSetupScene::ShowBlot));
}

void RoundSetupScene::ShowBlot() {
    Blot_->SetActive(true);
    RoundSetupView_->ShowBlot();
}

// Asks the tutorial service directly, because DidLoad needs the answer long before the tutorials
// themselves are shown, which happens after the first shuffle.
bool RoundSetupScene::TutorialDue() const {
    const auto tutorials = GetService<ITutorialService>();
    const auto onboarding = tutorials->OnboardingTutorial();
    return onboarding->Ongoing || tutorials->TriggerTutorials()->CanShowOnRoundSetup(onboarding);
}

void RoundSetupScene::OfferRewardedCoins() {
    const auto placement = GetService<IQuilloAdService>()->GetPlacementService<ICategoryCoinsRewardedService>();
    const auto params = placement->GetParams(Analytics()->EventsCount()->Partidas);
    // Returning here leaves the offer without Init, and the skip check in WillDisappear then has
    // nothing to report.
    if (!placement->CanShowOffer(params, true)) return;
    RewardedCoinsCategoryController_->Init(AudioManager_, placement, params,
                                           GetService<IConfigService>()->Config()->AdsConfig,
                                           Bind(this, &RoundSetupScene::AbreAdScene));
}

Task<> RoundSetupScene::WillAppear() {
    CategoryHolder_->CategoryChangeAnimation();
    co_await RoundCreationScene::WillAppear();
}

Task<> RoundSetupScene::WillDisappear() {
    // The costs belong to the config and outlive this scene, so a price made free by a tutorial
    // has to be reset here or it would carry over to later rounds.
    if (PlayingOnBoardingTutorial_ || PlayingTriggerTutorial_) {
        PowerUpConfig_->SortearCategoria->Custo->Reset();
        ReshuffleAllCost_->Reset();
    }
    // Catches the player who starts the round without answering the offer; one already closed or
    // accepted is not reported again.
    RewardedCoinsCategoryController_->CheckSkippedAd();
    Analytics()->categories_shuffle_continue(Partida_);
    co_await RoundCreationScene::WillDisappear();
}

void RoundSetupScene::OnBackClick() {
    // Back is ignored while reels are spinning, just as the start button is disabled then.
    if (CanStart_) OnStartClick();
}

void RoundSetupScene::OnStartClick() {
    Replace(New<LetterSelectionSceneData>(Partida_, SceneData()->OrigemRound));
}

void RoundSetupScene::ChangeButtonsInteraction(bool interactable) {
    // Kept beside the button's own state because OnBackClick bypasses the button and needs the
    // same lock.
    CanStart_ = interactable;
    StartButton_->SetInteractable(interactable);
    // Visibility depends on the round alone and not on the argument: with power-ups off the button
    // stays hidden even when interactable is true.
    ReshuffleAllButton_->SetActive(RodadaSetup_->PowerupsEnabled());
    ReshuffleAllButton_->SetInteractable(interactable);
}

// The buttons were given their price as a number, so they must be told again after each MakeFree
// or Reset of a cost.
void RoundSetupScene::RefreshPowerUpCosts() {
    ReshuffleAllButton_->SetCost(ReshuffleAllCost_->Valor());
    CategoryHolder_->RefreshPowerUpCosts(PowerUpConfig_);
}

// Runs after every spin, the first deal and paid redraws alike. The part below the early return
// belongs to the first deal only, so a redraw neither shows the tutorials again nor counts as
// another completed shuffle.
void RoundSetupScene::OnShuffleComplete() {
    ChangeButtonsInteraction(true);
    RoundSetupView_->ShowAllButtons();
    if (!std::exchange(IsFirstShuffle_, false)) return;
    PlayingOnBoardingTutorial_ = OnboardingTutorialController_->Show();
    PlayingTriggerTutorial_ = TriggerTutorialController_->Show();
    // Comes after both Show calls, since a tutorial step makes costs free and the buttons would
    // otherwise keep showing the old price.
    RefreshPowerUpCosts();
    Analytics()->categories_shuffle_complete(Partida_);
}

// The reel calls this for its own category and takes null as a refusal, leaving the category as it
// was. The parameters are taken by value because the coroutine suspends while the payment is
// settled and must still own them afterwards.
Task<Ref<Categoria>> RoundSetupScene::RessortearCategoria(Ref<Categoria> categoria, Ref<Custo> custo) {
    if ((co_await FazerDespesa(custo))->NaoRealizada()) co_return nullptr;
    // Locked only once the payment has gone through: a refused one starts no spin, and so no
    // OnShuffleComplete would come to unlock the buttons.
    ChangeButtonsInteraction(false);
    const Ref<Categoria> drawn = RodadaSetup_->RessortearCategoria(categoria);
    Partida_->UsouPowerUp(PowerupType::SortearCategoria);
    Analytics()->powerup_shuffleone(Partida_, categoria, drawn, custo, SceneId::RoundSetup);
    // Follows the analytics call so that a free tutorial draw is reported with the cost it was
    // made at, not the one it is reset to.
    EndFreeUse(custo);
    co_return drawn;
}

Task<> RoundSetupScene::RessortearTodasCategorias() {
    if ((co_await FazerDespesa(ReshuffleAllCost_))->NaoRealizada()) co_return;
    ChangeButtonsInteraction(false);
    // A copy, because the draw changes the round's chosen categories; a reference would give
    // analytics the new ones as both before and after.
    const CategoryList before = RodadaSetup_->CategoriasEscolhidas;
    CategoryHolder_->RessortearTodasCategorias(RodadaSetup_->SortearTodasCategorias());
    Partida_->UsouPowerUp(PowerupType::SortearTodasCategorias);
    Analytics()->powerup_shuffleall(Partida_, before, RodadaSetup_->CategoriasEscolhidas, ReshuffleAllCost_,
                                    SceneId::RoundSetup);
    EndFreeUse(ReshuffleAllCost_);
}

// Acts only for the trigger tutorial. During onboarding it returns at once, and the costs stay
// free until WillDisappear resets them.
void RoundSetupScene::EndFreeUse(const Ref<Custo>& custo) {
    if (!PlayingTriggerTutorial_) return;
    custo->Reset();
    RefreshPowerUpCosts();
}

// Completes at once when the spending is accepted. Otherwise it waits for the no-currency alert
// and then hands back the same spending, whose state tells the caller whether to go on.
Task<Ref<Despesa>> RoundSetupScene::FazerDespesa(Ref<Custo> custo) {
    const Ref<Despesa> despesa = Spend(custo);
    if (despesa->Realizada) co_return despesa;

    const auto onClose = [this] { HeaderController()->UpdateCurrencies(false); };
    // Captures the round's setup rather than the scene, so the spendings can be cleared without
    // going through the scene.
    const auto onSynchronised = [setup = RodadaSetup_] { setup->LimparDespesas(); };
    const auto alert = GetManager<Tamsel::Engine::AlertManager>()->Create<NoCurrencyCoinsAlertController>();
    co_await alert->ShowWithRewardedAndSincronizarDespesas(RodadaSetup_->Despesas, despesa, SceneId::RoundSetup,
                                                           Bind(this, onClose), onSynchronised);
    co_return despesa;
}

void RoundSetupScene::AbreAdScene(const Ref<IFullScreenAdService>& service, const Ref<IFullScreenAdParams>& params) {
    PushOverlay(New<FullScreenAdSceneData>(service, params, Bind(this, &RoundSetupScene::OnCloseRewarded)), false);
}

void RoundSetupScene::OnCloseRewarded(bool watched) {
    // An ad that was not watched to the end leaves the offer open, and nothing is synchronised or
    // collected.
    if (!watched) return;
    RewardedCoinsCategoryController_->Close();
    SincronizarDespesas();
}

Task<> RoundSetupScene::SincronizarDespesas() {
    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IPlayerService>()->SincronizarDespesas(RodadaSetup_->Despesas);
    // Comes before the check for a destroyed scene: the server has these spendings by now, and
    // leaving them in the round would send them again even if the player has moved on.
    if (response.Ok) RodadaSetup_->LimparDespesas();
    if (SceneDestroyed()) co_return;
    if (!response.Ok) {
        // Lifted by hand, because the scope lasts through the awaited retry and the loading
        // overlay would stay up over its prompt.
        loading.Release();
        // The server may have taken the spendings all the same: only the same call again can tell, and a round that
        // carried them would pay for them a second time.
        co_return co_await Engine::DemandRetry(*this, response, Bind(this, &RoundSetupScene::SincronizarDespesas));
    }
    HeaderController()->UpdateCurrencies(false);
    // The collection holds the overlay from here on.
    const Task<> collection = CollectRewarded();
    loading.Release();
    co_await collection;
}

// Runs only after the spendings are synchronised. Its own retry repeats just the collection, so
// they are not sent a second time.
Task<> RoundSetupScene::CollectRewarded() {
    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IQuilloAdService>()->CollectReward<ICategoryCoinsRewardedService>();
    loading.Release();
    if (SceneDestroyed()) co_return;
    if (!response.Ok)
        co_return co_await Engine::OfferRetry(*this, response, Bind(this, &RoundSetupScene::CollectRewarded));

    const bool hasHeader = static_cast<bool>(HeaderController());
    PushOverlay(New<PremioSceneData>(response.Data, PremioSceneType::NoChestAutoHide, nullptr, hasHeader, false,
                                     DoubleRewardedType::NoDoubleReward, GameMode::Unknown),
                true);
}

}  // namespace Velkor::Quillo::Controller
