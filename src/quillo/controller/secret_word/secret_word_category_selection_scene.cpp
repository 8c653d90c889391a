/*
 * Lets the player pick one of the drawn categories for a secret word round, or pay to have them
 * drawn again. Loading fills the round setup and builds the content hidden; the animations begin
 * when the scene appears, or after the info modal has closed if that is due first. The power-up
 * button stays disabled while categories shuffle and is enabled again by OnShuffleComplete. A paid
 * redraw goes through three steps in order: the local spending, its synchronisation with the
 * server, and the new draw. Choosing a category stores it in the secret word service and pushes
 * the countdown scene.
 */
#include "quillo/controller/secret_word/secret_word_category_selection_scene.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/controller/game_mode/game_mode_scene_data.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/partida/round_setup/category_holder_controller.h"
#include "quillo/controller/shop/no_currency_alert_controllers.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/secret_word/secret_word_rodada_setup.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/secret_word/i_secret_word_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using Tamsel::Engine::AlertManager;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(SecretWordCategorySelectionScene, (NavigableScene), Content_, CategoryHolderController_, PowerUpButton_,
            TitleText_, TipText_, GameModeLogo_);

namespace {

// Used for the first draw and for each paid redraw, so both offer the same number.
constexpr int CategoriesOnOffer = 3;

}  // namespace

Task<> SecretWordCategorySelectionScene::DidLoad() {
    co_await Initialize();
    co_await NavigableScene::DidLoad();
}

Task<> SecretWordCategorySelectionScene::Initialize() {
    Content_->SetActive(false);
    const auto loading = GetManager<LoadingManager>()->Show();
    const auto response = co_await SceneData()->LoadSceneAwaiterTask.GetOrWaitForResultOf();
    // Hidden before the check below, so that the indicator also goes away when the scene was
    // destroyed during the wait.
    loading->Hide();
    if (IsDestroyed()) co_return;
    // Also after a failure, since the header has the only way back that a player can see.
    HeaderController()
        ->Setup<HeaderSetupWithBackTitleAndCoins>()
        .WithTitle(Service::TextKey::sw_categ_draw_header_label)
        .WithBack(Bind(this, &SecretWordCategorySelectionScene::OnBackClick))
        .Show();
    // The retry runs Initialize from the top, so everything above this point has to bear being
    // repeated. SecretWordRodadaSetup_ is still null here, and Build has not run.
    if (!response.Ok)
        co_return co_await Engine::OfferRetry(*this, response,
                                              Bind(this, &SecretWordCategorySelectionScene::Initialize));
    SecretWordRodadaSetup_ = response.Data;
    Build();
}

void SecretWordCategorySelectionScene::Build() {
    Content_->SetActive(true);
    const auto audio = GetManager<Engine::IAudioManager>();
    // The draw comes before the holder's Init, which is given the drawn categories.
    SecretWordRodadaSetup_->SortearOpcoesDaRodada(CategoriesOnOffer);
    const auto allCategories =
        Lists::Where(SecretWordRodadaSetup_->Content->Categorias, [](const auto& each) { return each != nullptr; });
    CategoryHolderController_->Init(SecretWordRodadaSetup_->CategoriasSorteadas, allCategories, audio,
                                    Bind(this, &SecretWordCategorySelectionScene::OnShuffleComplete));
    CategoryHolderController_->SetupCategorySelectionOnClick(
        Bind(this, &SecretWordCategorySelectionScene::OpenSecretWordMatch));
    CategoryHolderController_->Show();

    const auto powerUp =
        GetService<Service::IConfigService>()->Config()->GlobalConfig->PowerUpConfig->SortearCategoriaPalavraSecreta;
    PowerUpButton_->Init(Bind(this, [this, powerUp] { TentaUtilizarPowerUp(powerUp); }), powerUp->Custo->Valor(),
                         audio);
    // The button waits for the first shuffle to finish, just as it does after a redraw.
    ChangeButtonsInteraction(false);
    // Content_ is active by now, but its parts stay hidden until StartSceneAnimations shows them.
    SetSceneObjectsState(false);
}

Task<> SecretWordCategorySelectionScene::DidAppear() {
    co_await NavigableScene::DidAppear();
    const auto tutorials = GetService<Service::ITutorialService>()->TriggerTutorials();
    // Without the modal the animations start right away; with it, they wait for OnOverlayExit.
    if (!tutorials->CanShowSecretWordInfo()) co_return StartSceneAnimations();
    ShowSecretWordInfoModal();
    // Marked as finished as soon as the modal is pushed, without waiting for the player to close
    // it.
    tutorials->FinishSecretWordInfo();
}

void SecretWordCategorySelectionScene::ShowSecretWordInfoModal() {
    PushOverlay(New<GameModesInfoModalSceneData>(Domain::GameMode::SecretWord), /*withVisibleOverlay=*/true);
}

Task<> SecretWordCategorySelectionScene::OnOverlayExit() {
    co_await NavigableScene::OnOverlayExit();
    // Other overlays, such as one that returns a different result, must not start the entrance
    // animation again.
    if (TryGetOverlaySceneDataResult<GameModesInfoModalSceneDataResult>()) StartSceneAnimations();
}

void SecretWordCategorySelectionScene::StartSceneAnimations() {
    // Without a loaded setup there are no categories to animate, so the parts stay hidden.
    if (!SecretWordRodadaSetup_) return;
    SetSceneObjectsState(true);
    CategoryHolderController_->CategoryChangeAnimation();
}

void SecretWordCategorySelectionScene::SetSceneObjectsState(bool shown) {
    // The handles have different types, so the list names AnyObject to hold them all as one.
    for (const AnyObject& object : std::initializer_list<AnyObject>{CategoryHolderController_, PowerUpButton_,
                                                                    GameModeLogo_, TitleText_, TipText_}) {
        object->SetActive(shown);
    }
}

void SecretWordCategorySelectionScene::TentaUtilizarPowerUp(const Ref<Domain::PowerUp>& powerUp) {
    const Ref<Domain::Custo> custo = powerUp->Custo;
    // A null result means that the coins fell short and the alert is already showing, so nothing
    // is synchronised or redrawn.
    if (const auto despesa = FazerDespesa(custo))
        SincronizarDespesas(despesa, Bind(this, [this, custo] { Redraw(custo); }));
}

Ref<Domain::Despesa> SecretWordCategorySelectionScene::FazerDespesa(const Ref<Domain::Custo>& custo) {
    const Ref<Domain::Despesa> despesa = GetService<Service::IPlayerService>()->FazerDespesa(custo);
    if (despesa->Realizada) {
        UpdateCurrencies();
        return despesa;
    }
    // The callback only refreshes the coins in the header. Coins gained this way do not buy the
    // redraw; the player has to press the button again.
    GetManager<AlertManager>()->Create<NoCurrencyCoinsAlertController>()->ShowWithRewarded(
        despesa, AnalyticsIdentifier(), Bind(this, &SecretWordCategorySelectionScene::UpdateCurrencies));
    return nullptr;
}

// Both parameters are taken by value because the coroutine still uses them after it has been
// suspended, when the caller's own variables may be gone.
Task<> SecretWordCategorySelectionScene::SincronizarDespesas(Ref<Domain::Despesa> despesa, Action<> onSynchronised) {
    const auto loading = GetManager<LoadingManager>()->Show();
    const auto response = co_await GetService<Service::IPlayerService>()->SincronizarDespesas({despesa});
    loading->Hide();
    if (IsDestroyed()) co_return;
    if (!response.Ok) {
        // The retry sends the same spending again instead of making a new one, so a failed request
        // does not take coins from the wallet twice. `onSynchronised` runs after the attempt that
        // succeeds.
        co_return co_await Engine::DemandRetry(
            *this, response, Bind(this, [=, this] { return SincronizarDespesas(despesa, onSynchronised); }));
    }
    UpdateCurrencies();
    onSynchronised();
}

void SecretWordCategorySelectionScene::Redraw(const Ref<Domain::Custo>& custo) {
    Domain::SecretWordRodadaSetup& draw = *SecretWordRodadaSetup_;
    draw.LimpaCategoriasSalvas();
    // `draw` refers to the scene's own setup, so the animation, the analytics event and a later
    // match all see the newly drawn categories.
    draw.SortearOpcoesDaRodada(CategoriesOnOffer);
    // Disabled before the animation starts, so that OnShuffleComplete has the last word and
    // enables the button again.
    ChangeButtonsInteraction(false);
    CategoryHolderController_->RessortearTodasCategorias(draw.CategoriasSorteadas);
    GetService<Service::IQuilloAnalyticsService>()->powerup_shuffleall(
        draw.Language, draw.CategoriasTrocadas, draw.CategoriasSorteadas, custo, AnalyticsIdentifier());
}

void SecretWordCategorySelectionScene::ChangeButtonsInteraction(bool interactable) {
    PowerUpButton_->SetInteractable(interactable);
}

void SecretWordCategorySelectionScene::UpdateCurrencies() {
    HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
}

void SecretWordCategorySelectionScene::OpenSecretWordMatch(const Ref<Domain::Categoria>& categoria) {
    // Ignores a tap on a category while the scene cannot navigate, before the service or the
    // analytics are touched.
    if (!CanNavigate()) return;
    const auto service = GetService<Service::ISecretWordService>();
    // The category has to be set before the push, because the countdown scene receives this same
    // service.
    service->SetCategoria(categoria);
    GetService<Service::IQuilloAnalyticsService>()->categories_shuffle_continue(categoria, SecretWordRodadaSetup_);
    Push(New<GameModeCountdownSceneData>(New<SecretWordRoundSceneData>(SecretWordRodadaSetup_), SceneData()->Language,
                                         AnalyticsIdentifier(), SceneData()->TipoPartida, service));
}

}  // namespace Velkor::Quillo::Controller
