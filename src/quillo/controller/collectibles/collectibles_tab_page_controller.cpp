/*
 * Runs the collectibles' tab and keeps preview, grid, button and toast on the same item. The tab
 * page loads the list and hands it to the inner page, which opens on the themes. A selected tile
 * comes back as a domain event, answered later on the main thread, and updates preview and button.
 * A changed list comes from the service to the tab page, which passes it inward to rebuild the
 * grids. A purchase goes the other way, from the button out to the tab page, which checks the
 * player's funds before it opens the confirmation.
 */
#include "quillo/controller/collectibles/collectibles_tab_page_controller.h"

#include "base/field_table.h"
#include "base/threads.h"
#include "engine/render/canvas.h"
#include "quillo/controller/collectibles/collectible_display_controllers.h"
#include "quillo/controller/collectibles/collectibles_scene_data.h"
#include "quillo/controller/collectibles/collectibles_tutorial.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/shop/refused_spending.h"
#include "quillo/controller/shop/shop_scene_data.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/collectibles/collectible_list.h"
#include "quillo/domain/collectibles/on_collectible_equipped.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/collectibles/i_collectible_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/event/domain_events_stream.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;

// The tutorial is looked up once, here. Its handle may be empty, so the tab page tests it before
// each use.
CollectibleTabPageContext::CollectibleTabPageContext(const Handle<NavigationScene>& scene)
    : BaseQuilloTabPageContext(scene, SceneId::Collectible),
      TriggerTutorialController(scene->GetTutorial<CollectiblesTriggerTutorialController>()) {}

FIELD_TABLE(CollectiblesPageController, (Component), CollectibleSelectedDisplayController_,
            SelectorNotificationController_, CollectibleActionButtonController_, CollectibleHolderGroupController_,
            EquippedFeedbackController_);

Handle<CollectiblesPageController> CollectiblesPageController::Init(
    Handle<BaseQuilloTabPageController> scene, CollectibleActionButtonController::BuyAction comprar,
    Ref<CollectibleList> collectibleList, SceneId analyticsIdentifier) {
    CollectibleList_ = std::move(collectibleList);
    CollectibleService_ = scene->GetService<ICollectibleService>();
    const Handle<Engine::IAudioManager> audio = scene->GetManager<Engine::IAudioManager>();

    CollectibleSelectedDisplayController_->Init(scene->GetService<IAccountService>(), CollectibleService_,
                                                scene->GetService<ITextService>(),
                                                scene->GetService<IImageFetcherService>(), audio);
    CollectibleActionButtonController_->Init(scene, std::move(comprar), analyticsIdentifier);
    CollectibleHolderGroupController_->Init(CollectibleList_, audio);
    SelectorNotificationController_->Init(CollectibleService_, Bind(this, [this, audio](CollectibleType type) {
                                              // A press on the kind already shown does nothing, so
                                              // it neither plays the sound nor moves the selection
                                              // back to the equipped item.
                                              if (type == CurrentType_) return;
                                              audio->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
                                              ShowAs(type);
                                          }));
    // Subscribed before ShowAs, which selects the starting tile, so that this first selection is
    // heard too.
    OnCollectibleUpdated_ = Tamsel::Events::DomainEventsStream::GetStream<IOnCollectibleEquipped>().Subscribe(
        Bind(this, &CollectiblesPageController::OnCollectibleEquipped));
    // Called directly and not through the selector's callback, so opening the page plays no click.
    ShowAs(CollectibleType::Theme);
    SetActive(true);
    return this;
}

// The kind must have an equipped item: the button and the grid group read it without a null test.
// The grid comes last, and showing it selects the item's tile, so the posted answer sets button
// and preview to the same item once more.
void CollectiblesPageController::ShowAs(CollectibleType type) {
    CurrentType_ = type;
    const CollectibleRef starting = CollectibleList_->GetEquippedCollectibleFromType(type);
    for (const auto& item : CollectibleList_->OfType(type)) CollectibleService_->RemoveCollectible(item);
    CollectibleActionButtonController_->UpdateActionController(starting);
    CollectibleSelectedDisplayController_->ShowMatchingCollectibleDisplay(starting);
    CollectibleHolderGroupController_->ShowMatchingCollectibleHolder(starting);
}

void CollectiblesPageController::OnCollectibleEquipped(const Ref<Domain::OnCollectibleEquipped>& event) {
    // The selection is raised in the middle of the grid's work: it is answered once that is done.
    MainThread::Post(
        Bind(this, [this, collectible = event->Collectible] { OnCollectibleSelectionChanged(collectible); }));
}

void CollectiblesPageController::OnCollectibleSelectionChanged(const CollectibleRef& collectible) {
    UpdateCollectible(collectible);
    // A toast about an equipped item stays only while the player moves to items that are owned and
    // not in use.
    if (collectible->Status != CollectibleStatus::Disponivel) EquippedFeedbackController_->HideFeedbacks();
}

// Shared by a selection and a list update. It leaves the grid alone, so it raises no further
// selection and cannot set itself off again.
void CollectiblesPageController::UpdateCollectible(const CollectibleRef& collectible) {
    CollectibleService_->RemoveCollectible(collectible);
    CollectibleActionButtonController_->UpdateActionController(collectible);
    CollectibleSelectedDisplayController_->OnCollectibleChanged(collectible);
}

void CollectiblesPageController::OnCollectibleListUpdated(const CollectibleRef& collectible,
                                                          Ref<CollectibleList> collectibleList) {
    CollectibleList_ = std::move(collectibleList);
    // The grid makes the item current without selecting it, so no event follows that could hide
    // the toast shown next.
    CollectibleHolderGroupController_->UpdateCollectibleList(CollectibleList_, collectible);
    EquippedFeedbackController_->ShowFeedback();
    // Not OnCollectibleSelectionChanged, which would hide the new toast at once for an item whose
    // status is Equipado.
    UpdateCollectible(collectible);
}

void CollectiblesPageController::OnDestroy() {
    // Ends the subscription, so that events no longer reach a destroyed component.
    OnCollectibleUpdated_.Dispose();
}

FIELD_TABLE(CollectibleTabBarPageController, (BaseQuilloTabPageController), CollectiblesPageController_,
            ContainerLoadingController_);

void CollectibleTabBarPageController::WillShow() {
    // The page may come back after SceneDidDisappear has set the flag. It must be lowered before
    // loading starts, or the answer would be dropped.
    Destroyed_ = false;
    Navigation().TaskHandler()->Clear();
    const auto tracker = GetService<IQuilloAnalyticsService>();
    const Handle<Engine::IAudioManager> audio = GetManager<Engine::IAudioManager>();
    ContainerLoadingController_->Init(tracker, audio);
    if (const auto tutorial = Context()->TriggerTutorialController) {
        // The tutorial is set up here, before Show queues the task that starts it.
        tutorial->Init(Bind(this, &CollectibleTabBarPageController::OpenCollectibleTutorial), audio,
                       GetService<ITutorialService>(), Context()->Canvas->SortingOrder());
    }
    DefaultHeader().Show(1, /*dropDown=*/true);
    tracker->collectibles_opened();
    // Must be set before LoadCollectibles, which calls the service without a null test.
    CollectibleService_ = GetService<ICollectibleService>();
    CollectibleService_->CollectibleListUpdated.Add(
        Bind(this, &CollectibleTabBarPageController::OnCollectibleListUpdate));
    // The task is not awaited, so WillShow does not wait for the list.
    LoadCollectibles();
}

// The tutorial is queued after MostrarLigaResultadoSeHouver. onComplete is called once both are
// handed over, and nothing here awaits their end.
void CollectibleTabBarPageController::Show(Action<> onComplete) {
    const auto tasks = Navigation().TaskHandler();
    tasks->Execute(Bind(&Navigation(), &NavigationScene::MostrarLigaResultadoSeHouver));
    tasks->Execute(Bind(this, &CollectibleTabBarPageController::ShowTutorial));
    onComplete();
}

void CollectibleTabBarPageController::SceneDidDisappear() {
    Destroyed_ = true;
}

void CollectibleTabBarPageController::WillDestroy() {
    Destroyed_ = true;
    Unsubscribe();
}

void CollectibleTabBarPageController::OnDestroy() {
    Destroyed_ = true;
    Unsubscribe();
}

void CollectibleTabBarPageController::Unsubscribe() {
    // The service is still null if the page is destroyed without having been shown, and there is
    // nothing to remove then.
    if (!CollectibleService_) return;
    // Remove is given a binding built like the one added in WillShow; the two must be kept alike
    // for it to be found.
    CollectibleService_->CollectibleListUpdated.Remove(
        Bind(this, &CollectibleTabBarPageController::OnCollectibleListUpdate));
}

// Serves the first load and each retry, so it starts by hiding an old error and the content. Only
// a good answer turns the content on again, through the inner page's Init.
Task<> CollectibleTabBarPageController::LoadCollectibles() {
    ContainerLoadingController_->HideError();
    CollectiblesPageController_->SetActive(false);
    ScopeGuard loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped(ContainerLoadingController_);
    const auto response = co_await CollectibleService_->GetCollectiblesList();
    // Released before the checks, so the loading display is gone when the retry is shown.
    loading.Release();
    // Two different cases: the object itself is gone, or it still exists but its page has left the
    // screen.
    if (IsDestroyed() || Destroyed_) co_return;
    if (!response.Ok) {
        co_return ContainerLoadingController_->ShowRetry(response, Bind(this, [this] { LoadCollectibles(); }));
    }
    CollectibleList_ = response.Data->CollectibleList;
    CollectiblesPageController_->Init(this, Bind(this, [this](CollectibleRef item) { ComprarCollectible(item); }),
                                      CollectibleList_, SceneId::Collectible);
}

// Spends nothing itself: it tries the cost out and then opens either the confirmation or the offer
// for the missing currency.
Task<> CollectibleTabBarPageController::ComprarCollectible(CollectibleRef collectible) {
    const auto unlockType = collectible->UnlockMethod->UnlockType;
    // These are the two types for which the button passes on a price; for the others a press ends
    // here without a message.
    if (unlockType != CollectibleUnlockType::Coins && unlockType != CollectibleUnlockType::Gems) co_return;

    const auto despesa = GetService<IPlayerService>()->SimularDespesa(collectible->UnlockMethod->CriarCusto());
    if (despesa->Realizada) {
        Navigation().PushOverlay(New<ConfirmarCompraSceneData>(collectible, SceneId::Collectible),
                                 /*withVisibleOverlay=*/true);
        co_return;
    }

    // Only a shortage of gems is signalled in the header; the offer below is made for either
    // currency.
    if (despesa->DespesaType == DespesaType::Gems) HeaderController()->NotEnoughGems();
    // The first callback refreshes the header's currencies and the second leads to the shop.
    co_await OfferMissingCurrency(*GetManager<Tamsel::Engine::AlertManager>(), SceneId::Collectible, despesa,
                                  Bind(this, [this] { HeaderController()->UpdateCurrencies(false); }),
                                  Bind(&Navigation(), &NavigationScene::GoToShop));
}

void CollectibleTabBarPageController::OpenCollectibleTutorial(Action<> onFinish) {
    Navigation().PushOverlay(New<CollectibleTutorialSceneData>(std::move(onFinish)), /*withVisibleOverlay=*/true);
}

// Starts the tutorial without waiting for it to finish, and gives true even when there is none.
Task<bool> CollectibleTabBarPageController::ShowTutorial() {
    if (const auto tutorial = Context()->TriggerTutorialController) tutorial->Show();
    co_return true;
}

void CollectibleTabBarPageController::OnCollectibleListUpdate(const CollectibleRef& collectible,
                                                              const Ref<CollectibleList>& list) {
    // The header is refreshed as well, since a purchase changes what the player has left.
    HeaderController()->UpdateCurrencies(false);
    CollectiblesPageController_->OnCollectibleListUpdated(collectible, list);
}

}  // namespace Velkor::Quillo::Controller
