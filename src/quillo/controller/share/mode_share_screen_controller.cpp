/*
 * Fills the poster with the local player's skins and profile card. A derived screen calls
 * InitWithPlayer instead of the base Init, which is called from there with the profile picture as
 * the one to wait for.
 */
#include "quillo/controller/share/mode_share_screen_controller.h"

#include "base/field_table.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(ModeShareScreenController, (BaseScreenShareController), PlayerProfile_, SkinSetup_);

void ModeShareScreenController::InitWithPlayer(const Tamsel::Engine::BaseScene& scene) {
    // Before the picture starts to load, so that a share waits for it.
    Init(scene, {PlayerProfile_->GetProfilePictureController()});
    // Both the skins and the card are taken from this one object, so they belong to the same
    // player.
    const Ref<Domain::PlayerLocal> player = scene.GetService<Service::IAccountService>()->PlayerLocal();
    SkinSetup_->Setup(player->Collectibles, nullptr);
    PlayerProfile_->Init(player, scene.GetService<Service::IImageFetcherService>(), /*hideNameIfMissing=*/true,
                         /*showCreatorBadge=*/false);
}

}  // namespace Velkor::Quillo::Controller
