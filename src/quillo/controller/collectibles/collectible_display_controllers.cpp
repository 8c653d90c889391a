/*
 * Previews themes, timers and frames, and keeps the badges that count new items of each kind.
 * CollectibleSelectedDisplayController is set up once, then ShowMatchingCollectibleDisplay chooses
 * the preview for a kind, and OnCollectibleChanged dresses that preview in an item and updates
 * what is shown under it. The previews share ActivateCollectible, which applies the skin and then
 * calls a hook where the timer and the frame add their own reaction. The selector turns toggle
 * changes into a chosen kind and refreshes its badges when the collectible service reports an
 * interaction.
 */
#include "quillo/controller/collectibles/collectible_display_controllers.h"

#include "base/field_table.h"
#include "engine/controls/toggle.h"
#include "quillo/controller/partida/match_making/match_making_scene.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/profile/profile_picture_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/collectibles/i_collectible_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/view/collectibles/collectible_views.h"
#include "quillo/view/skins/skin_views.h"
#include "quillo/view/time_show/time_show_views.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using Service::PluralVariationTextKey;
using Service::TextKey;

FIELD_TABLE(BaseDisplayController, (Component), SkinSetupController_);

void BaseDisplayController::Init() {
    // Clearing the item makes the next activation report a null previous one, which is how the
    // timer preview knows to stay silent when it has just been opened.
    Collectible_ = nullptr;
    SetActive(true);
}

void BaseDisplayController::Hide() {
    SetActive(false);
}

// Does nothing by default: a theme needs no more than the skin setup done in ActivateCollectible.
void BaseDisplayController::OnCollectibleChanged(const CollectibleRef&, const CollectibleRef&) {}

void BaseDisplayController::ActivateCollectible(const CollectibleRef& collectible) {
    // The new item is stored before its type is checked, so after the throw below Collectible_
    // already holds the rejected item.
    const CollectibleRef previous = std::exchange(Collectible_, collectible);
    switch (collectible->Tipo) {
        case CollectibleType::Theme:
            // The position of the argument tells the kind: theme first, timer second, frame third.
            // The other slots get null, so one call passes on a single item.
            SkinSetupController_->Setup(collectible, nullptr, nullptr, nullptr, nullptr, nullptr);
            break;
        case CollectibleType::Timer:
            SkinSetupController_->Setup(nullptr, collectible, nullptr, nullptr, nullptr, nullptr);
            break;
        case CollectibleType::Frame:
            SkinSetupController_->Setup(nullptr, nullptr, collectible, nullptr, nullptr, nullptr);
            break;
        default:
            throw ArgumentOutOfRangeError("Tipo");
    }
    // The hook comes last, so the skin setup has already been given the new item when the timer or
    // frame preview reacts.
    OnCollectibleChanged(previous, collectible);
}

FIELD_TABLE(ThemeDisplayController, (BaseDisplayController), MatchMakingPlayerCardController_, Background_);

// This overload hands the card its player and is called from the selector display's Init; the one
// without arguments runs whenever the preview is opened.
void ThemeDisplayController::Init(const Ref<PartidaPlayer>& matchPlayer,
                                  const Ref<Service::IImageFetcherService>& imageFetcher) {
    MatchMakingPlayerCardController_->Init(matchPlayer, imageFetcher, /*isLadder=*/false);
}

void ThemeDisplayController::Init() {
    BaseDisplayController::Init();
    Background_->SetActive(true);
}

void ThemeDisplayController::Hide() {
    BaseDisplayController::Hide();
    Background_->SetActive(false);
}

FIELD_TABLE(TimerDisplayController, (BaseDisplayController), TimerText_, SkinTimerView_, DudaTimerView_);

void TimerDisplayController::Init(const Handle<Engine::IAudioManager>& audioManager) {
    AudioManager_ = audioManager;
    // The colon is escaped because it is not a plain literal in a TimeSpan format; zero gives
    // "00:00".
    TimerText_->SetText(TimeSpan::Zero().ToString("mm\\:ss"));
}

void TimerDisplayController::OnCollectibleChanged(const CollectibleRef& previous, const CollectibleRef&) {
    // After Init, choosing timer A arrives with no previous item and stays silent; choosing B then
    // arrives with A as previous, so it plays the sound and shows the clock. Choosing B again
    // would ring once more, since the two items aren't compared.
    if (!previous) return;
    AudioManager_->PlaySfxClip(SkinTimerView_->GetSfx(), /*dudaOtherSounds=*/true);
    DudaTimerView_->Setup();
    DudaTimerView_->ShowTimer();
}

FIELD_TABLE(FrameDisplayController, (BaseDisplayController), ProfilePictureController_);

void FrameDisplayController::Init(const Ref<PlayerLocal>& player,
                                  const Ref<Service::IImageFetcherService>& imageFetcher) {
    ProfilePictureController_->Init(player, imageFetcher);
}

void FrameDisplayController::OnCollectibleChanged(const CollectibleRef&, const CollectibleRef& collectible) {
    // Unlike the timer, the frame is applied for the first item too, so the picture matches the
    // selection as soon as the preview opens.
    ProfilePictureController_->SetFrame(collectible->Identificador);
}

FIELD_TABLE(CollectibleInfoPopupController, (Component), PopupText_);

void CollectibleInfoPopupController::Init(const Service::ITextService& textService, const CollectibleRef& collectible) {
    SetActive(true);
    // The item must have an UnlockMethod, as it is dereferenced without a check.
    const auto& method = *collectible->UnlockMethod;
    switch (method.UnlockType) {
        case CollectibleUnlockType::Level:
            // Valor is optional. It is the number passed for the plural text, so a level of 5 asks
            // for the wording for 5; without it the popup's text is left as it was.
            if (method.Valor) {
                PopupText_->SetText(
                    textService.GetString(PluralVariationTextKey::collectible_blocked_by_level_info, *method.Valor));
            }
            return;
        case CollectibleUnlockType::Ladder:
            return PopupText_->SetTextKey(TextKey::collectible_blocked_by_ladder_info);
        case CollectibleUnlockType::Liga:
            return PopupText_->SetTextKey(TextKey::collectible_blocked_by_liga_info);
        case CollectibleUnlockType::Social:
            return PopupText_->SetTextKey(TextKey::collectible_blocked_by_social_info);
        default:
            return;
    }
}

FIELD_TABLE(CollectibleSelectedDisplayController, (Component), CollectibleTittle_, ThemeDisplayController_,
            TimerDisplayController_, FrameDisplayController_, CollectibleDisplayView_, CollectibleInfoPopupController_);

// Prepares the three previews but opens none: CurrentDisplayController_ is not set until
// ShowMatchingCollectibleDisplay runs. Returns itself so that the call can be chained.
Handle<CollectibleSelectedDisplayController> CollectibleSelectedDisplayController::Init(
    const Ref<Service::IAccountService>& accountService, const Ref<Service::ICollectibleService>& collectibleService,
    const Ref<Service::ITextService>& textService, const Ref<Service::IImageFetcherService>& imageFetcher,
    const Handle<Engine::IAudioManager>& audioManager) {
    const auto player = accountService->PlayerLocal();
    TextService_ = textService;
    ThemeDisplayController_->Init(collectibleService->MakePartidaPlayerForCollectible(player), imageFetcher);
    TimerDisplayController_->Init(audioManager);
    FrameDisplayController_->Init(player, imageFetcher);
    CollectibleDisplayView_->Setup();
    return this;
}

void CollectibleSelectedDisplayController::ShowMatchingCollectibleDisplay(const CollectibleRef& collectible) {
    // The preview is picked before anything is touched, so a type without one throws and leaves
    // the current preview on screen.
    Handle<BaseDisplayController> display;
    switch (collectible->Tipo) {
        case CollectibleType::Frame:
            display = FrameDisplayController_;
            break;
        case CollectibleType::Timer:
            display = TimerDisplayController_;
            break;
        case CollectibleType::Theme:
            display = ThemeDisplayController_;
            break;
        default:
            throw InvalidOperationError("No preview shows collectibles of that type.");
    }
    // Hiding must come before Init. When the same kind is chosen again both handles name one
    // preview, and the reverse order would leave it hidden.
    if (CurrentDisplayController_) CurrentDisplayController_->Hide();
    display->Init();
    CollectibleTittle_->SetText(collectible->Nome);
    CurrentDisplayController_ = display;
}

void CollectibleSelectedDisplayController::OnCollectibleChanged(const CollectibleRef& collectible) {
    // Needs an earlier ShowMatchingCollectibleDisplay for the same kind: the current preview is
    // used without a null check, and it would accept an item of another kind.
    CurrentDisplayController_->ActivateCollectible(collectible);
    CollectibleTittle_->SetText(collectible->Nome);
    // The unlock popup takes precedence over the status, so an item that needs it gets no button
    // even if it is Compravel or Disponivel.
    if (collectible->PrecisaMostrarPopupDeDesbloqueio()) {
        CollectibleInfoPopupController_->Init(*TextService_, collectible);
        CollectibleDisplayView_->ShowUnlockableInfo();
    } else if (collectible->Status == CollectibleStatus::Compravel ||
               collectible->Status == CollectibleStatus::Disponivel) {
        CollectibleDisplayView_->ShowButton();
    } else {
        CollectibleDisplayView_->HideAll();
    }
}

FIELD_TABLE(CollectibleSelectorNotificationController, (Component), SelectThemeButton_, SelectTimerButton_,
            SelectFrameButton_, SelectThemeNotification_, SelectTimerNotification_, SelectFrameNotification_);

void CollectibleSelectorNotificationController::Init(const Ref<Service::ICollectibleService>& collectibleService,
                                                     Action<CollectibleType> selectCollectible) {
    CollectibleService_ = collectibleService;
    CollectibleService_->CollectibleInteracted.Add(
        Bind(this, &CollectibleSelectorNotificationController::OnCollectiblesUpdate));
    SelectThemeNotification_->Setup(collectibleService->GetNewUnlockedCollectiblesCountByType(CollectibleType::Theme));
    SelectTimerNotification_->Setup(collectibleService->GetNewUnlockedCollectiblesCountByType(CollectibleType::Timer));
    SelectFrameNotification_->Setup(collectibleService->GetNewUnlockedCollectiblesCountByType(CollectibleType::Frame));
    const auto listen = [&](const Handle<Toggle>& toggle, CollectibleType type) {
        // A toggle also reports being switched off, and that must not select its kind. The
        // callback is captured by value because it outlives Init.
        toggle->OnValueChanged.Add(Bind(this, [selectCollectible, type](bool on) {
            if (on) selectCollectible(type);
        }));
    };
    listen(SelectThemeButton_, CollectibleType::Theme);
    listen(SelectTimerButton_, CollectibleType::Timer);
    listen(SelectFrameButton_, CollectibleType::Frame);
}

// The event doesn't say which item was touched, so all three counts are read again. A count of 2
// shows the badge with 2, and 0 hides it.
void CollectibleSelectorNotificationController::OnCollectiblesUpdate() {
    const auto& service = *CollectibleService_;
    const auto show = [&](const Handle<CircleNotificationController>& badge, CollectibleType type) {
        const int count = service.GetNewUnlockedCollectiblesCountByType(type);
        if (count > 0) {
            badge->OnShowNotification(count);
        } else {
            badge->OnHideNotification();
        }
    };
    show(SelectThemeNotification_, CollectibleType::Theme);
    show(SelectTimerNotification_, CollectibleType::Timer);
    show(SelectFrameNotification_, CollectibleType::Frame);
}

void CollectibleSelectorNotificationController::OnDestroy() {
    // The service is null if Init never ran, and then there is no subscription to remove. The Bind
    // names the same object and method as the one added in Init, so that the two match.
    if (CollectibleService_) {
        CollectibleService_->CollectibleInteracted.Remove(
            Bind(this, &CollectibleSelectorNotificationController::OnCollectiblesUpdate));
    }
}

}  // namespace Velkor::Quillo::Controller
