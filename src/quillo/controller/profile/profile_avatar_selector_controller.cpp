/*
 * Fills a holder with one button per entry of the avatar list, cloned from a template, and keeps
 * track of the choice. Each button hands itself back through the action it got in Init, so a press
 * arrives in SelectProfilePicture, which remembers the button and passes the Url of its avatar on
 * to the owner. The choice is read through that remembered button, so the avatar itself is stored
 * only once, in the button.
 */
#include "quillo/controller/profile/profile_avatar_selector_controller.h"

#include "base/field_table.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"

namespace Velkor::Quillo::Controller {

using Domain::AvatarIdentificavel;
using Service::IImageFetcherService;

FIELD_TABLE(ProfileIconButtonController, (Component), UserAvatar_, ActionButton_);
FIELD_TABLE(ProfileAvatarSelectorController, (Component), ProfileIconButtonControllerTemplate_, AvatarContentHolder_);

Handle<ProfileIconButtonController> ProfileIconButtonController::Init(
    const Ref<AvatarIdentificavel>& avatar, const Ref<IImageFetcherService>& imageFetcherService,
    Action<const Handle<ProfileIconButtonController>&> selectProfileIconAction,
    const Handle<Engine::IAudioManager>& audioManager) {
    // Leaves before the picture and the press are wired, so Avatar() stays null and no press from
    // this button can reach the selector.
    if (!avatar) return this;
    Avatar_ = avatar;
    UserAvatar_->Setup()->Init(avatar->Url, Bind(imageFetcherService, &IImageFetcherService::FetchPlayerAvatar),
                               /*minTimeInScreen=*/0, /*selfDestruct=*/true);
    ActionButton_->Init(Bind(this, [this, selectProfileIconAction] { selectProfileIconAction(this); }), audioManager);
    return this;
}

Handle<ProfileAvatarSelectorController> ProfileAvatarSelectorController::Init(
    const Ref<Domain::AvatarIdentificavelList>& avatarList, const Ref<IImageFetcherService>& imageFetcherService,
    Action<const std::string&> updateProfilePicture, const Handle<Engine::IAudioManager>& audioManager) {
    UpdateProfilePicture_ = std::move(updateProfilePicture);
    AvatarEquipadoAtual_ = avatarList->Equipado;
    for (const auto& avatar : avatarList->Avatares) {
        Instantiate(ProfileIconButtonControllerTemplate_, AvatarContentHolder_)
            ->Init(avatar, imageFetcherService, Bind(this, &ProfileAvatarSelectorController::SelectProfilePicture),
                   audioManager);
    }
    return this;
}

Ref<AvatarIdentificavel> ProfileAvatarSelectorController::AvatarSelecionado() const {
    // Before the first press the handle is empty and the equipped avatar from the list is the
    // answer.
    return CurrentProfileIconButtonController_ ? CurrentProfileIconButtonController_->Avatar() : AvatarEquipadoAtual_;
}

void ProfileAvatarSelectorController::SelectProfilePicture(const Handle<ProfileIconButtonController>& button) {
    // Stored before the action runs, so a call to AvatarSelecionado from inside it already sees
    // the new choice.
    CurrentProfileIconButtonController_ = button;
    UpdateProfilePicture_(button->Avatar()->Url);
}

}  // namespace Velkor::Quillo::Controller
