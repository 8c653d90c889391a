/*
 * Builds the collectible tiles, the grids that hold them, the action button under the preview and
 * the toast. The group gives each grid its share of one list and shows a single grid at a time. A
 * click on a tile goes to its grid, which moves the outline and then has the tile select its item;
 * the grid does not call the page itself. The button works apart from the grids: it is handed an
 * item and picks equipping or buying by its status. Where a controller has an Init, it must run
 * before the other methods, which use what it stores.
 */
#include "quillo/controller/collectibles/collectible_item_controllers.h"

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/controller/tab_bar/base_quillo_tab_page_controller.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/collectibles/collectible_list.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/collectibles/i_collectible_service.h"
#include "quillo/view/skins/skin_views.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using ItemStatus = View::CollectibleItemView::Status;
using ItemUnlock = View::CollectibleItemView::UnlockType;

namespace {

// Kinds without a case of their own fall back to Theme. Init has already refused the values above
// Frame when it calls this.
View::SkinType SkinTypeOf(CollectibleType type) {
    switch (type) {
        case CollectibleType::Timer:
            return View::SkinType::Duda;
        case CollectibleType::Frame:
            return View::SkinType::Frame;
        default:
            return View::SkinType::Theme;
    }
}

}  // namespace

FIELD_TABLE(CollectibleItemController, (Component), ActionButton_, ItemView_, TimerText_, SkinIconView_,
            NotificationController_);

Handle<CollectibleItemController> CollectibleItemController::Init(CollectibleRef collectible,
                                                                  SelectAction selectCollectible,
                                                                  const Handle<Engine::IAudioManager>& audioManager,
                                                                  bool showStatus, bool purchase) {
    // The item and its UnlockMethod must be set: both are read below, even for a tile that only
    // shows its status.
    Collectible_ = std::move(collectible);
    SelectCollectible_ = std::move(selectCollectible);

    // Earlier handlers are dropped first, so a tile that is set up twice still answers a click
    // once.
    ActionButton_->OnClick.Clear();
    if (SelectCollectible_) {
        // The audio manager is captured in the handler because the tile keeps no field for it.
        ActionButton_->OnClick.Add(Bind(this, [this, audioManager] {
            audioManager->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
            SelectCollectible_(this);
        }));
    } else {
        ActionButton_->SetInteractable(false);
    }

    const ItemUnlock unlockType = ToUnlockTypeView(Collectible_->UnlockMethod->UnlockType);
    // showStatus wins when both flags are set. An item that is Compravel for Coins gives
    // Desbloqueavel with Coins here, but Disponivel with Coins when only purchase is set. With
    // neither flag the view's display is left alone.
    if (showStatus) {
        ItemView_->SetDisplay(ToStatusView(Collectible_->Status), unlockType);
    } else if (purchase) {
        ItemView_->SetDisplay(ItemStatus::Disponivel, unlockType);
        ItemView_->SetUnlockType(unlockType);
    }

    // Compares the numeric values, so a kind added after Frame is refused until this bound is
    // moved.
    if (static_cast<int>(Collectible_->Tipo) > static_cast<int>(CollectibleType::Frame)) {
        throw ArgumentOutOfRangeError("Tipo");
    }
    SkinIconView_->Setup(SkinTypeOf(Collectible_->Tipo), Collectible_->Identificador);

    const bool isTimer = Collectible_->Tipo == CollectibleType::Timer;
    TimerText_->SetActive(isTimer);
    // The text is a fixed zero, 00:00, not a running time. The backslash makes the colon a literal
    // part of the format.
    if (isTimer) TimerText_->SetText(TimeSpan::Zero().ToString("mm\\:ss"));

    NotificationController_->Setup(0);
    ItemView_->NewCollectible(Collectible_->IsNew, /*firstTime=*/false);
    return this;
}

void CollectibleItemController::Select() {
    // IsNew is read before the item is selected, so the test sees the state from before the
    // selection.
    if (Collectible_->IsNew) NotificationController_->OnHideNotification();
    Collectible_->SelectCollectible();
    ItemView_->ShowOutline(true);
}

void CollectibleItemController::Deselect() {
    ItemView_->ShowOutline(false);
}

// Returns nothing, unlike what the name suggests: it hands the item's present flag to the view.
// The grid calls it on its tiles at each Show, since the flag may have changed after Init.
void CollectibleItemController::IsNew() {
    ItemView_->NewCollectible(Collectible_->IsNew, /*firstTime=*/false);
}

// Compravel becomes Desbloqueavel and the other cases keep their names. A status without a case
// throws, so a new one must be added here before a tile can show it.
ItemStatus CollectibleItemController::ToStatusView(CollectibleStatus status) {
    switch (status) {
        case CollectibleStatus::Bloqueado:
            return ItemStatus::Bloqueado;
        case CollectibleStatus::Compravel:
            return ItemStatus::Desbloqueavel;
        case CollectibleStatus::Disponivel:
            return ItemStatus::Disponivel;
        case CollectibleStatus::Equipado:
            return ItemStatus::Equipado;
        default:
            throw ArgumentOutOfRangeError("status");
    }
}

// An unlisted type becomes Unknown instead of throwing, so such an item still gets a tile.
ItemUnlock CollectibleItemController::ToUnlockTypeView(CollectibleUnlockType unlockType) {
    switch (unlockType) {
        case CollectibleUnlockType::Coins:
            return ItemUnlock::Coins;
        case CollectibleUnlockType::Gems:
            return ItemUnlock::Gems;
        default:
            return ItemUnlock::Unknown;
    }
}

FIELD_TABLE(CollectibleHolderController, (Component), Holder_, ItemTemplate_, CollectibleHolderView_);

Handle<CollectibleHolderController> CollectibleHolderController::Init(
    std::vector<CollectibleRef> collectibles, const Handle<Engine::IAudioManager>& audioManager) {
    // Both fields must be set before CreateItems, which reads the list and passes the audio
    // manager on to the tiles.
    AudioManager_ = audioManager;
    Collectibles_ = std::move(collectibles);
    CreateItems();
    return this;
}

// Replaces the tiles as well as the data, so handles taken from this grid earlier no longer name
// live tiles. A null item to select leaves the grid with no current tile.
void CollectibleHolderController::UpdateList(std::vector<CollectibleRef> collectibles,
                                             const CollectibleRef& collectibleToSelect) {
    Collectibles_ = std::move(collectibles);
    for (const auto& item : CollectibleItemControllers_) item->DestroyObject();
    CollectibleItemControllers_.clear();
    // Cleared along with the tiles, or the next selection would call Deselect on a destroyed one.
    CurrentCollectibleItemController_ = nullptr;
    CreateItems();
    if (!collectibleToSelect) return;
    for (const auto& item : CollectibleItemControllers_) {
        // Compares Ids and not references, as the new list may hold another object for the same
        // item.
        if (item->Collectible()->Id == collectibleToSelect->Id) CurrentCollectibleItemController_ = item;
    }
}

// Appends to the tile list, which is why UpdateList empties it first. Tiles follow the order of
// Collectibles_.
void CollectibleHolderController::CreateItems() {
    for (const auto& collectible : Collectibles_) {
        const auto item = Instantiate(ItemTemplate_, Holder_);
        item->Init(collectible, Bind(this, &CollectibleHolderController::OnCollectibleSelectionChanged), AudioManager_,
                   /*showStatus=*/true, /*purchase=*/false);
        CollectibleItemControllers_.push_back(item);
    }
    // Runs after the loop, when all the tiles are under the holder.
    CollectibleHolderView_->Setup();
}

// Takes the same path as a click for the tile with the item's Id, so showing a grid also raises a
// selection. A null item, or one that is not in this grid, leaves the selection as it was.
void CollectibleHolderController::Show(const CollectibleRef& collectible) {
    SetActive(true);
    // A loop of its own, because the next one returns at the first match and would leave later
    // tiles with an old mark.
    for (const auto& item : CollectibleItemControllers_) item->IsNew();
    for (const auto& item : CollectibleItemControllers_) {
        if (collectible && item->Collectible()->Id == collectible->Id) return OnCollectibleSelectionChanged(item);
    }
}

void CollectibleHolderController::Hide() {
    SetActive(false);
}

// Deselecting comes first so that a second click on the current tile works: its outline goes off
// and on again, and its item is selected once more. The field is set before Select, so code that
// answers the selection already finds the new tile as current.
void CollectibleHolderController::OnCollectibleSelectionChanged(Handle<CollectibleItemController> item) {
    if (CurrentCollectibleItemController_) CurrentCollectibleItemController_->Deselect();
    CurrentCollectibleItemController_ = item;
    item->Select();
}

FIELD_TABLE(CollectibleHolderGroupController, (Component), ThemeHolderController_, TimerHolderController_,
            FrameHolderController_);

// Fills the grids but shows none of them; that is left to ShowMatchingCollectibleHolder.
void CollectibleHolderGroupController::Init(Ref<CollectibleList> collectibleList,
                                            const Handle<Engine::IAudioManager>& audioManager) {
    CollectibleList_ = std::move(collectibleList);
    ThemeHolderController_->Init(CollectibleList_->Themes, audioManager);
    TimerHolderController_->Init(CollectibleList_->Timers, audioManager);
    FrameHolderController_->Init(CollectibleList_->Frames, audioManager);
}

void CollectibleHolderGroupController::UpdateCollectibleList(Ref<CollectibleList> collectibleList,
                                                             const CollectibleRef& collectibleToSelect) {
    CollectibleList_ = std::move(collectibleList);
    // For a Frame item the three calls below receive null, null and the item, so the theme and
    // timer grids end with no current tile.
    const auto selectIf = [&](CollectibleType type) {
        return collectibleToSelect && collectibleToSelect->Tipo == type ? collectibleToSelect : nullptr;
    };
    ThemeHolderController_->UpdateList(CollectibleList_->Themes, selectIf(CollectibleType::Theme));
    TimerHolderController_->UpdateList(CollectibleList_->Timers, selectIf(CollectibleType::Timer));
    FrameHolderController_->UpdateList(CollectibleList_->Frames, selectIf(CollectibleType::Frame));
}

// The item must not be null, since its kind picks the grid. HolderOf runs first because it can
// throw, and the old grid then stays on screen. Hiding comes before showing because both may be
// the same grid, which would otherwise end up hidden.
void CollectibleHolderGroupController::ShowMatchingCollectibleHolder(const CollectibleRef& collectible) {
    const auto holder = HolderOf(collectible->Tipo);
    if (CurrentHolderController_) CurrentHolderController_->Hide();
    holder->Show(collectible);
    CurrentHolderController_ = holder;
}

Handle<CollectibleHolderController> CollectibleHolderGroupController::HolderOf(CollectibleType type) const {
    switch (type) {
        case CollectibleType::Frame:
            return FrameHolderController_;
        case CollectibleType::Timer:
            return TimerHolderController_;
        case CollectibleType::Theme:
            return ThemeHolderController_;
        default:
            throw InvalidOperationError("No grid holds collectibles of that type.");
    }
}

FIELD_TABLE(CollectibleActionButtonController, (Component), ButtonController_);

Handle<CollectibleActionButtonController> CollectibleActionButtonController::Init(
    Handle<BaseQuilloTabPageController> scene, BuyAction comprar, SceneId sceneAnalyticsIdentifier) {
    Scene_ = std::move(scene);
    ComprarCollectible_ = std::move(comprar);
    SceneAnalyticsIdentifier_ = sceneAnalyticsIdentifier;
    // Goes through the field, because the parameter has been moved from.
    AudioManager_ = Scene_->GetManager<Engine::IAudioManager>();
    return this;
}

void CollectibleActionButtonController::UpdateActionController(CollectibleRef collectible) {
    Collectible_ = std::move(collectible);
    AtualizarBotaoComprar();
}

void CollectibleActionButtonController::AtualizarBotaoComprar() {
    using Style = Engine::MainButtonController::ButtonName;
    // The handlers capture this copy, so a click acts on the item the button was set up for even
    // if Collectible_ has changed since.
    const CollectibleRef item = Collectible_;
    if (item->Status == CollectibleStatus::Disponivel) {
        ButtonController_->SetStyle(Style::PrimaryIconEquip);
        ButtonController_->Init(Bind(this, [this, item] { EquipCollectible(item); }), AudioManager_);
        ButtonController_->SetTextKey(Service::TextKey::collectible_action_button_equipable);
    } else if (item->Status == CollectibleStatus::Compravel) {
        const auto unlockType = item->UnlockMethod->UnlockType;
        if (unlockType == CollectibleUnlockType::Coins) ButtonController_->SetStyle(Style::PrimaryCostCoins);
        if (unlockType == CollectibleUnlockType::Gems) ButtonController_->SetStyle(Style::PrimaryCostGem);
        if (const auto valor = item->UnlockMethod->Valor) {
            // Valor is passed on only for the two currencies: a Valor of 300 gives 300 with Coins
            // or Gems, and 0 with another type.
            const bool paid = unlockType == CollectibleUnlockType::Coins || unlockType == CollectibleUnlockType::Gems;
            ButtonController_->Init(Bind(this, [this, item] { ComprarCollectible_(item); }), paid ? *valor : 0,
                                    AudioManager_);
        }
        ButtonController_->SetTextKey(Service::TextKey::collectible_action_button_unlockable);
    }
    ButtonController_->SetInteractable(true);
}

// Sends the request and reports it to analytics. The grids are not touched here: the tab page
// refreshes them when the service raises CollectibleListUpdated.
Task<> CollectibleActionButtonController::EquipCollectible(CollectibleRef collectible) {
    const auto scene = Scene_;
    ScopeGuard loading = scene->GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped();
    const auto response = co_await scene->GetService<Service::ICollectibleService>()->EquipCollectible(collectible);
    // Released by hand before the retry offer, which is awaited; otherwise the loading display
    // would stay up until the player had answered.
    loading.Release();
    // The button can be destroyed while the request runs, so this is tested before the retry binds
    // to it.
    if (IsDestroyed()) co_return;
    if (!response.Ok) {
        // The retry calls this method again with the same item, so a second failure makes the
        // offer again.
        co_return co_await Engine::OfferRetry(
            *scene, response, Bind(this, [this, collectible] { return EquipCollectible(collectible); }));
    }
    scene->GetService<Service::IQuilloAnalyticsService>()->collectible_equipped(collectible,
                                                                                response.Data->CollectibleList);
}

FIELD_TABLE(EquippedFeedbackController, (Component), FeedbackTemplate_, EquipedFeedbackHolder_);

void EquippedFeedbackController::ShowFeedback() {
    // The old toast is sent away before the field is overwritten, as no other handle to it is kept
    // here.
    HideFeedbacks();
    const auto toast = Instantiate(FeedbackTemplate_, EquipedFeedbackHolder_);
    EquippedFeedbackView_ = toast;
    // The callback captures its own toast and not the field, which may name a newer toast by then.
    toast->Setup(Bind(toast, [toast] { toast->DestroyObject(); }));
}

void EquippedFeedbackController::HideFeedbacks() {
    // The field is not reset when a toast destroys itself, so both tests are needed: it is null
    // before the first toast and names a destroyed one after a toast has ended.
    if (EquippedFeedbackView_ && !EquippedFeedbackView_->IsDestroyed()) EquippedFeedbackView_->HideFeedback();
}

}  // namespace Velkor::Quillo::Controller
