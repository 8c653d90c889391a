#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Velkor::Quillo::Domain {
class IDisplayPlayer;
class PartidaNotification;
}  // namespace Velkor::Quillo::Domain
namespace Velkor::Quillo::Service {
class IImageFetcherService;
}
namespace Velkor::Quillo::View {
class DsLayoutView;
class SkinFrameView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Engine {

class LazyImageController;

/// A player's avatar in its collectible frame.
class ProfilePictureController : public Component {
    REFLECTED(ProfilePictureController);

public:
    using Fetcher = Ref<Service::IImageFetcherService>;

    /// Without a player it shows the figure of a random rival, or the default picture while offline.
    Handle<ProfilePictureController> Init(const Ref<Domain::IDisplayPlayer>& displayPlayer,
                                          const Fetcher& imageFetcherService);
    Handle<ProfilePictureController> Init(std::nullptr_t, const Fetcher& imageFetcherService);
    /// The opponent's picture; the frame stays as it is.
    Handle<ProfilePictureController> Init(const Ref<Domain::PartidaNotification>& notification,
                                          const Fetcher& imageFetcherService);
    void SetFrame(const std::string& identificador);

    // These need a picture that is Updatable.
    void UpdatePicture(const std::string& url);
    /// From the player's present address. Throws InvalidOperationError when there is no player.
    void UpdatePicture();

    Handle<LazyImageController> UserAvatar() const { return UserAvatar_; }

private:
    void LoadAvatar(const std::string& url);
    void ShowRandomAvatar(bool random);

    Handle<LazyImageController> UserAvatar_;
    bool Updatable_ = true;
    bool ShowFrame_ = true;
    Handle<View::SkinFrameView> SkinFrameView_;
    Handle<GameObject> PlayerAvatar_;
    Handle<GameObject> RandomPlayerAvatar_;
    Handle<View::DsLayoutView> ProfileDsLayoutView_;

    Ref<Domain::IDisplayPlayer> DisplayPlayer_;
    Weak<Service::IImageFetcherService> ImageFetcherService_;
};

}  // namespace Velkor::Quillo::Engine
