#pragma once

#include "engine/scene/component.h"
#include "quillo/domain/avatar/avatar.h"

namespace Velkor::Quillo::Service {
class IImageFetcherService;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class LazyImageController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

/// One of the pictures to choose from.
class ProfileIconButtonController : public Component {
    REFLECTED(ProfileIconButtonController);

public:
    /// Without an avatar the button does nothing.
    Handle<ProfileIconButtonController> Init(const Ref<Domain::AvatarIdentificavel>& avatar,
                                             const Ref<Service::IImageFetcherService>& imageFetcherService,
                                             Action<const Handle<ProfileIconButtonController>&> selectProfileIconAction,
                                             const Handle<Engine::IAudioManager>& audioManager);
    const Ref<Domain::AvatarIdentificavel>& Avatar() const { return Avatar_; }

private:
    Handle<Engine::LazyImageController> UserAvatar_;
    Handle<Engine::ButtonController> ActionButton_;
    Ref<Domain::AvatarIdentificavel> Avatar_;
};

/// The grid of pictures in the profile's editor.
class ProfileAvatarSelectorController : public Component {
    REFLECTED(ProfileAvatarSelectorController);

public:
    /// `updateProfilePicture` gets the address of each picture that is pressed.
    Handle<ProfileAvatarSelectorController> Init(const Ref<Domain::AvatarIdentificavelList>& avatarList,
                                                 const Ref<Service::IImageFetcherService>& imageFetcherService,
                                                 Action<const std::string&> updateProfilePicture,
                                                 const Handle<Engine::IAudioManager>& audioManager);
    /// The last one pressed, or else the one in use.
    Ref<Domain::AvatarIdentificavel> AvatarSelecionado() const;

private:
    void SelectProfilePicture(const Handle<ProfileIconButtonController>& button);

    Handle<ProfileIconButtonController> ProfileIconButtonControllerTemplate_;
    Handle<RectTransform> AvatarContentHolder_;

    Handle<ProfileIconButtonController> CurrentProfileIconButtonController_;
    Ref<Domain::AvatarIdentificavel> AvatarEquipadoAtual_;
    Action<const std::string&> UpdateProfilePicture_;
};

}  // namespace Velkor::Quillo::Controller
