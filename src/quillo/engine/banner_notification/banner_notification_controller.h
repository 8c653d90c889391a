#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "quillo/service/notification/i_banner_notification_service.h"
#include "tamsel/event/event_stream.h"

namespace Velkor {
class Button;
}
namespace Velkor::Tamsel::Engine {
class ISceneData;
}
namespace Velkor::Quillo::Service {
class IImageFetcherService;
class IPartidaService;
}  // namespace Velkor::Quillo::Service
namespace Velkor::Quillo::View {
class BannerNotificationView;
}

namespace Velkor::Quillo::Engine {

class IAudioManager;
class ProfilePictureController;
class TextController;

/// Shows the pushes that arrive while the game is open, one at a time, on the screens that allow it.
/// It ignores everything until Setup.
class BannerNotificationController : public Component, public Service::IBannerNotificationListener {
    REFLECTED(BannerNotificationController);

public:
    void Setup(const Weak<Service::IPartidaService>& partidaService,
               const Weak<Service::IImageFetcherService>& imageFetcherService,
               bool bannerNotificationsEnabledOnSettings, const Handle<IAudioManager>& audioManager);

    void OnReceived(const Ref<Domain::IBaseQuilloNotification>& notification) override;
    void SceneWillAppear(const Ref<Tamsel::Engine::ISceneData>& sceneData);
    void Enable();
    /// What is queued waits for a later screen.
    void Disable();
    void Hide();

    /// Moves the banner down from the top, as below an ad; a later offset replaces an earlier one.
    void ApplyOffset(float offset);
    void RemoveOffset();

private:
    void OnStart() override;
    void OnDestroy() override { OnSettingsChangedEventStream_.Dispose(); }

    void OnSettingsChanged(bool bannersOn);
    void TryShow();
    void ShowNext();
    void Show(const Ref<Domain::IBaseQuilloNotification>& notification);
    bool IsAboutMatchJustFinished(const Ref<Domain::IBaseQuilloNotification>& notification);

    Handle<RectTransform> BannerParent_;
    Handle<Button> Button_;
    Handle<ProfilePictureController> ProfilePicture_;
    Handle<GameObject> ReportIcon_;
    Handle<TextController> NotificationText_;
    Handle<View::BannerNotificationView> BannerNotificationView_;

    Weak<Service::IImageFetcherService> ImageFetcherService_;
    Weak<Service::IPartidaService> PartidaService_;
    bool SettingsEnabled_ = false;
    bool SceneAllowsBanners_ = false;
    bool Showing_ = false;
    std::deque<Ref<Domain::IBaseQuilloNotification>> NotificationsQueue_;
    Tamsel::Events::Subscription OnSettingsChangedEventStream_;
    bool OffsetApplied_ = false;
    float OffsetValue_ = 0;
};

}  // namespace Velkor::Quillo::Engine
