/*
 * Chooses between a player's own picture and a random figure, and leaves the download itself to
 * the LazyImageController in UserAvatar_. Each Init stores the fetcher and calls Setup on the
 * loader before any address reaches it. Addresses then go through LoadAvatar, while
 * ShowRandomAvatar switches between the two objects that hold the figures.
 */
#include "quillo/engine/profile/profile_picture_controller.h"

#include "base/field_table.h"
#include "quillo/domain/collectibles/player_collectible.h"
#include "quillo/domain/notification/quillo_notification.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/view/design_system/ds_views.h"
#include "quillo/view/skins/skin_views.h"

namespace Velkor::Quillo::Engine {

FIELD_TABLE(ProfilePictureController, (Component), UserAvatar_, Updatable_, ShowFrame_, (SkinFrameView_, Optional),
            PlayerAvatar_, RandomPlayerAvatar_, (ProfileDsLayoutView_, Optional));

Handle<ProfilePictureController> ProfilePictureController::Init(const Ref<Domain::IDisplayPlayer>& displayPlayer,
                                                                const Fetcher& imageFetcherService) {
    DisplayPlayer_ = displayPlayer;
    ImageFetcherService_ = imageFetcherService;
    UserAvatar_->Setup();
    if (ProfileDsLayoutView_) ProfileDsLayoutView_->UpdateDesignById();

    if (displayPlayer) {
        UpdatePicture();
        const auto resumo = displayPlayer.As<Domain::PlayerResumo>();
        // Only a PlayerResumo with collectibles changes the frame; for other players it stays as
        // it was.
        if (resumo && resumo->Collectibles) SetFrame(resumo->Collectibles->Frame);
    } else if (imageFetcherService->HasInternet()) {
        ShowRandomAvatar(true);
    } else {
        ShowRandomAvatar(false);
        UserAvatar_->UseDefaultAvatar();
    }
    return this;
}

Handle<ProfilePictureController> ProfilePictureController::Init(std::nullptr_t, const Fetcher& imageFetcherService) {
    // The empty Ref needs its type: a bare nullptr would pick this same overload again and never
    // end.
    return Init(Ref<Domain::IDisplayPlayer>(), imageFetcherService);
}

Handle<ProfilePictureController> ProfilePictureController::Init(const Ref<Domain::PartidaNotification>& notification,
                                                                const Fetcher& imageFetcherService) {
    // Without a stored player, a later UpdatePicture() without an address throws instead of
    // loading the picture of an earlier player.
    DisplayPlayer_ = nullptr;
    ImageFetcherService_ = imageFetcherService;
    UserAvatar_->Setup();
    LoadAvatar(notification->AvatarUrl);
    return this;
}

void ProfilePictureController::SetFrame(const std::string& identificador) {
    if (ShowFrame_ && SkinFrameView_) SkinFrameView_->Setup(identificador);
}

void ProfilePictureController::UpdatePicture(const std::string& url) {
    ShowRandomAvatar(false);
    LoadAvatar(url);
}

void ProfilePictureController::UpdatePicture() {
    // Checked before the address is read, since the player is null after an Init with a
    // notification or without a player.
    if (!DisplayPlayer_)
        throw InvalidOperationError("Atualizando foto sem ter player.Possivelmente iniciado apenas com string");
    UpdatePicture(DisplayPlayer_->AvatarUrl());
}

void ProfilePictureController::LoadAvatar(const std::string& url) {
    // The 0 asks for no minimum time on the screen. A picture that isn't Updatable has its loader
    // removed after a successful load, so it can't take a second address.
    UserAvatar_->Init(url, Bind(ImageFetcherService_, &Service::IImageFetcherService::FetchPlayerAvatar), 0,
                      !Updatable_);
}

void ProfilePictureController::ShowRandomAvatar(bool random) {
    // Exactly one of the two is switched on by each call.
    PlayerAvatar_->SetActive(!random);
    RandomPlayerAvatar_->SetActive(random);
}

}  // namespace Velkor::Quillo::Engine
