/*
 * Shows in-app notifications as banners, one at a time. OnReceived filters and queues them, and
 * TryShow takes the next one when no banner is up and both the player's setting and the scene
 * allow it. When a banner has gone, the view calls ShowNext, which frees the slot and tries again,
 * so the queue drains itself. Setup must come first, as it supplies the services and the settings
 * subscription.
 */
#include "quillo/engine/banner_notification/banner_notification_controller.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/controls/button.h"
#include "quillo/domain/notification/quillo_notification.h"
#include "quillo/domain/partida/partida_identificavel.h"
#include "quillo/domain/settings/settings.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/profile/profile_picture_controller.h"
#include "quillo/engine/quillo_scene_data.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/view/widgets/banner_notification_view.h"
#include "tamsel/engine/scene/scene_data.h"
#include "tamsel/event/domain_events_stream.h"

namespace Velkor::Quillo::Engine {
namespace {

using enum Domain::NotificationType;

// Decides between the profile picture and the report icon. A type listed only in ImplementedTypes,
// such as LigaPerdeuPodio, gets the report icon, and a type listed only here would never pass
// OnReceived.
constexpr std::array MatchTypes{PartidaCutucada, PartidaDesafio, PartidaTurno, PartidaExpirando, PartidaFinalizada};
/// The types that show a banner, matches first.
constexpr std::array ImplementedTypes{
    PartidaCutucada,     PartidaDesafio,      PartidaTurno,          PartidaExpirando, PartidaFinalizada,
    ReportJogadorAceito, ReportPalavraAceito, ReportPalavraRecusado, LigaPerdeuPodio,  LigaPerdeuZonaPromocao};

}  // namespace

FIELD_TABLE(BannerNotificationController, (Component), BannerParent_, Button_, ProfilePicture_, ReportIcon_,
            NotificationText_, BannerNotificationView_);

void BannerNotificationController::OnStart() {
    BannerNotificationView_->Setup();
}

void BannerNotificationController::Setup(const Weak<Service::IPartidaService>& partidaService,
                                         const Weak<Service::IImageFetcherService>& imageFetcherService,
                                         bool bannerNotificationsEnabledOnSettings,
                                         const Handle<IAudioManager>& audioManager) {
    PartidaService_ = partidaService;
    ImageFetcherService_ = imageFetcherService;
    SettingsEnabled_ = bannerNotificationsEnabledOnSettings;
    Showing_ = false;
    // Must precede the reset of OffsetValue_, which it adds back; with the value already 0 the
    // banner would stay shifted.
    RemoveOffset();
    OffsetValue_ = 0;
    NotificationsQueue_.clear();

    Button_->OnClick.Add(Bind(this, [this, audioManager] {
        audioManager->PlaySound(SoundEffects::NavegacaoCliqueBotao);
        Hide();
    }));
    OnSettingsChangedEventStream_ =
        Tamsel::Events::DomainEventsStream::GetStream<Domain::ISettingsChangedEvent>().Subscribe(
            Bind(this, [this](const Ref<Domain::ISettingsChangedEvent>& event) {
                OnSettingsChanged(event->BannerNotificationOn);
            }));
}

void BannerNotificationController::OnSettingsChanged(bool bannersOn) {
    SettingsEnabled_ = bannersOn;
    if (bannersOn == SceneAllowsBanners_) return;
    if (bannersOn) return Enable();
    NotificationsQueue_.clear();
    Disable();
}

void BannerNotificationController::OnReceived(const Ref<Domain::IBaseQuilloNotification>& notification) {
    // What arrives while the setting is off is lost, whereas what arrives in a scene without
    // banners stays queued until a scene allows them.
    if (!SettingsEnabled_ || !Lists::Contains(ImplementedTypes, notification->Type)) return;
    NotificationsQueue_.push_back(notification);
    TryShow();
}

void BannerNotificationController::SceneWillAppear(const Ref<Tamsel::Engine::ISceneData>& sceneData) {
    if (SettingsEnabled_) sceneData.Is<INotificationEnabledSceneData>() ? Enable() : Disable();
}

void BannerNotificationController::Enable() {
    SceneAllowsBanners_ = true;
    TryShow();
}

void BannerNotificationController::Disable() {
    // Cleared before Hide, so that when the view reports back, ShowNext finds banners disallowed
    // and leaves the next one in the queue.
    SceneAllowsBanners_ = false;
    Hide();
}

void BannerNotificationController::Hide() {
    // Showing_ stays true until the view calls ShowNext, which keeps a new banner from starting
    // while the old one is being hidden.
    if (Showing_) BannerNotificationView_->ForceHide(Bind(this, &BannerNotificationController::ShowNext));
}

void BannerNotificationController::ShowNext() {
    Showing_ = false;
    TryShow();
}

void BannerNotificationController::TryShow() {
    // Show sets Showing_ and so ends the loop; a dropped notice does not, and the next is tried at
    // once. With a just finished match first and a report second, the first is discarded and the
    // report appears in the same call.
    while (!Showing_ && SettingsEnabled_ && SceneAllowsBanners_ && !NotificationsQueue_.empty()) {
        const Ref<Domain::IBaseQuilloNotification> notification = NotificationsQueue_.front();
        NotificationsQueue_.pop_front();
        if (!IsAboutMatchJustFinished(notification)) Show(notification);
    }
}

// The player has just seen that result. Only the first notice of it is dropped.
bool BannerNotificationController::IsAboutMatchJustFinished(const Ref<Domain::IBaseQuilloNotification>& notification) {
    const auto match = notification.As<Domain::IPartidaNotification>();
    // A notification that is not about a match, or has no match attached, yields false and is
    // shown.
    return match && match->Partida && Lists::Remove(PartidaService_->PartidasTerminadas(), match->Partida->Id);
}

void BannerNotificationController::Show(const Ref<Domain::IBaseQuilloNotification>& notification) {
    const bool isMatch = Lists::Contains(MatchTypes, notification->Type);
    ReportIcon_->SetActive(!isMatch);
    ProfilePicture_->SetActive(isMatch);
    // The weak reference is locked only for this call, so the banner does not keep the image
    // service alive.
    if (const auto match = notification.As<Domain::IPartidaNotification>())
        ProfilePicture_->Init(match, ImageFetcherService_.Lock());
    NotificationText_->SetText(notification->Body);

    // Set before the view is started, so that a ShowNext called straight away would not have its
    // reset overwritten.
    Showing_ = true;
    BannerNotificationView_->ShowAndHide(Bind(this, &BannerNotificationController::ShowNext));
}

void BannerNotificationController::ApplyOffset(float offset) {
    // Takes back the previous offset so that offsets replace each other instead of adding up. From
    // y 100, an offset of 30 gives 70, and a following 50 first restores 100 and then gives 50.
    RemoveOffset();
    OffsetValue_ = offset;
    OffsetApplied_ = true;
    BannerParent_->SetAnchoredY(BannerParent_->AnchoredPosition().y - offset);
}

void BannerNotificationController::RemoveOffset() {
    // The exchange clears the flag while reading it, so a second call in a row changes nothing.
    if (!std::exchange(OffsetApplied_, false)) return;
    BannerParent_->SetAnchoredY(BannerParent_->AnchoredPosition().y + OffsetValue_);
}

}  // namespace Velkor::Quillo::Engine
