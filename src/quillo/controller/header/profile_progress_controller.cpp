/*
 * Fills in a player's picture and level, and in the full setup the profile button, the progress
 * bar and the XP road button as well. Init goes through InitProfile and then adds the rest. The
 * level and progress are written when these methods run, so a later change in them shows after
 * another call.
 */
#include "quillo/controller/header/profile_progress_controller.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "engine/render/image.h"
#include "quillo/domain/player/player_level.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/profile/profile_picture_controller.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

// ProfileButton_ may be absent where InitProfile alone is used; Init needs it.
FIELD_TABLE(ProfileProgressController, (Component), (ProfileButton_, Optional), LevelText_, (XpText_, Optional),
            Picture_, (ProgressFillImage_, Optional), (ProgressFillByAnchor_, Optional),
            (XpRoadButtonController_, Optional));

Handle<ProfileProgressController> ProfileProgressController::Init(
    const Ref<Domain::PlayerLocal>& playerLocal, const Ref<Service::IImageFetcherService>& imageFetcherService,
    const Handle<Engine::IAudioManager>& audioManager, Action<const Ref<Domain::PlayerResumo>&> goToProfile,
    Action<> openXpRoad) {
    InitProfile(playerLocal, imageFetcherService);
    // Init may run again on the same component, and a second handler would play the sound and
    // navigate twice per click.
    ProfileButton_->OnClick.Clear();
    ProfileButton_->OnClick.Add([=] {
        audioManager->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
        goToProfile(playerLocal);
    });
    ShowProgress(*playerLocal->Level);
    if (XpRoadButtonController_) XpRoadButtonController_->Init(std::move(openXpRoad), audioManager);
    return this;
}

Handle<ProfileProgressController> ProfileProgressController::InitProfile(
    const Ref<Domain::PlayerResumo>& player, const Ref<Service::IImageFetcherService>& imageFetcherService) {
    Picture_->Init(Ref<Domain::IDisplayPlayer>(player), imageFetcherService);
    LevelText_->SetNumber(player->Level->CurrentLevel);
    return this;
}

void ProfileProgressController::UpdatePicture() {
    Picture_->UpdatePicture();
}

void ProfileProgressController::ShowProgress(const Domain::PlayerLevel& level) {
    // XpPercent is a fraction: 0.25 fills a quarter of the image, or puts the rectangle's right
    // anchor at a quarter of its parent's width.
    if (ProgressFillImage_) {
        ProgressFillImage_->SetFillAmount(level.XpPercent());
    } else if (ProgressFillByAnchor_) {
        ProgressFillByAnchor_->SetAnchorMax({level.XpPercent(), ProgressFillByAnchor_->AnchorMax().y});
    }
    // With Xp 30 and XpNextLevel 100 this reads "30/100".
    if (XpText_) XpText_->SetText(fmt::format("{0}/{1}", level.Xp, level.XpNextLevel));
}

}  // namespace Velkor::Quillo::Controller
