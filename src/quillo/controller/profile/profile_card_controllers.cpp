/*
 * Fills the small widgets that present a player: picture and name, flag, league, streak,
 * head-to-head score, and the card that combines several of them. Each widget copies values from
 * domain objects into its views when Init is called and keeps no reference to the profile.
 * ProfileCardController::Init does the one-time wiring and then calls UpdateProfile, which is also
 * handed to the editor as the way to refresh the card later.
 */
#include "quillo/controller/profile/profile_card_controllers.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "quillo/controller/header/profile_progress_controller.h"
#include "quillo/controller/ranking/ranking_extensions.h"
#include "quillo/domain/collectibles/player_collectible.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/profile/profile.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/engine/profile/profile_picture_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/view/profile/profile_card_views.h"
#include "quillo/view/skins/skin_views.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using Service::IImageFetcherService;

// The badge is optional, so a layout may leave it out; this is why Init tests the handle before
// using it.
FIELD_TABLE(PlayerProfileController, (Component), ProfilePictureController_, UsernameGO_, (CreatorBadge_, Optional),
            UsernameText_);
FIELD_TABLE(CountryFlagController, (Component), CountryFlag_);
FIELD_TABLE(TierNameCardController, (Component), TierNameText_, TierNameCardView_);
FIELD_TABLE(StreakCardController, (Component), StreakText_);
FIELD_TABLE(VersusCardController, (Component), LocalPictureController_, ProfilePictureController_, DataText_);
FIELD_TABLE(ProfileCardController, (Component), ExperienceBar_, PlayerProfileController_, SmallButton_,
            SmallButtonLayout_, CountryFlagController_, LevelData_, RankingData_, StreakData_, SkinThemeCardView_,
            ExperienceText_);

Handle<PlayerProfileController> PlayerProfileController::Init(const Ref<IDisplayPlayer>& displayPlayer,
                                                              const Ref<IImageFetcherService>& imageFetcherService,
                                                              bool hideNameIfMissing, bool showCreatorBadge) {
    // The player is tested before ContentCreator is called, so a missing player hides the badge
    // even when the caller asks for it.
    if (CreatorBadge_) CreatorBadge_->SetActive(showCreatorBadge && displayPlayer && displayPlayer->ContentCreator());
    ProfilePictureController_->Init(displayPlayer, imageFetcherService);
    // The name disappears only when the player is missing and the caller asked for that. With no
    // player and hideNameIfMissing false, the object stays active and shows default_player_name.
    UsernameGO_->SetActive(displayPlayer || !hideNameIfMissing);
    if (displayPlayer) {
        UsernameText_->SetText(displayPlayer->DisplayName());
    } else {
        UsernameText_->SetTextKey(Service::TextKey::default_player_name);
    }
    return this;
}

// Reaches through the picture controller to its own loader, so a caller waits on the same download
// that Init started.
Handle<Engine::LazyImageController> PlayerProfileController::GetProfilePictureController() const {
    return ProfilePictureController_->UserAvatar();
}

void CountryFlagController::SetFlagKey(const Ref<CountryFlag>& countryFlag,
                                       const Ref<IImageFetcherService>& imageFetcherService) {
    if (!CountryFlag_) return;  // It removed itself once an earlier call had loaded the flag.
    CountryFlag_->Setup()->Init(countryFlag->FlagUrl, Bind(imageFetcherService, &IImageFetcherService::FetchFlag),
                                /*minTimeInScreen=*/0, /*selfDestruct=*/true);
}

Handle<TierNameCardController> TierNameCardController::Init(const Ref<PlayerLigaResumo>& liga) {
    TierNameText_->SetTextKey(RankingExtensions::ToTextKey(liga->Tier));
    // The tier name above is set for every player; the ranked flag concerns only the icon.
    TierNameCardView_->SetIcon(RankingExtensions::ToTierItemView(liga->Tier), liga->IsRanked());
    return this;
}

Handle<StreakCardController> StreakCardController::Init(const Ref<PlayerStatsResumo>& stats) {
    StreakText_->SetNumber(stats->Streak);
    return this;
}

Handle<VersusCardController> VersusCardController::Init(const Ref<ProfileOponente>& opponent,
                                                        const Ref<PlayerLocal>& playerLocal,
                                                        const Ref<IImageFetcherService>& imageFetcherService) {
    LocalPictureController_->InitProfile(playerLocal, imageFetcherService);
    ProfilePictureController_->InitProfile(opponent, imageFetcherService);
    // The score follows the order of the pictures, local player first: 3 PlayerVitorias and 5
    // OponenteVitorias read "3 x 5".
    DataText_->SetText(fmt::format("{0} x {1}", opponent->Versus->PlayerVitorias, opponent->Versus->OponenteVitorias));
    return this;
}

Handle<ProfileCardController> ProfileCardController::Init(const Ref<Profile>& profilePublico,
                                                          const Ref<IImageFetcherService>& imageFetcherService,
                                                          const Handle<Engine::IAudioManager>& audioManager,
                                                          Action<OnProfileUpdate> openEditProfile) {
    // UpdateProfile reads this member, and Init calls it at the end, so it has to be set before
    // that. The reference is weak: the card does not keep the service alive.
    ImageFetcherService_ = imageFetcherService;
    // The cast gives null for the player's own profile, which selects the edit layout. For an
    // opponent this card only changes the layout and wires no press.
    if (profilePublico.As<ProfileOponente>()) {
        SmallButtonLayout_->ChangeTo("AddFriend");
    } else {
        SmallButtonLayout_->ChangeTo("Edit");
        // Bound to this card and captured by value in the press handler, so every press hands the
        // editor the same way back to UpdateProfile.
        const OnProfileUpdate refresh = Bind(this, &ProfileCardController::UpdateProfile);
        SmallButton_->Init([openEditProfile, refresh] { openEditProfile(refresh); }, audioManager);
    }
    // The XP figures and the flag are set here only; a later refresh through UpdateProfile does
    // not touch them.
    ExperienceText_->SetVariables({profilePublico->Level->Xp, profilePublico->Level->XpNextLevel});
    CountryFlagController_->SetFlagKey(profilePublico->CountryFlag, imageFetcherService);
    UpdateProfile(profilePublico);
    return this;
}

// Runs at the end of Init and again whenever the editor calls the refresh action. It takes
// everything it shows from its argument, so the caller may pass a different profile object from
// the one given to Init, but its level, league, stats and collectibles must be present.
void ProfileCardController::UpdateProfile(const Ref<Profile>& profilePublico) {
    // A null profile would hide the name here, but the lines below read through the profile, so
    // callers must pass one.
    PlayerProfileController_->Init(profilePublico, ImageFetcherService_.Lock(), /*hideNameIfMissing=*/true,
                                   /*showCreatorBadge=*/true);
    LevelData_->SetNumber(profilePublico->Level->CurrentLevel);
    ExperienceBar_->FillExperience(profilePublico->Level->XpPercent());
    RankingData_->Init(profilePublico->Liga);
    StreakData_->Init(profilePublico->Stats);
    SkinThemeCardView_->Setup(profilePublico->Collectibles->Theme);
}

void ProfileCardController::OnValidate(std::vector<std::string>& problems) {
    // These are the two names that Init passes to ChangeTo; a name changed or added there has to
    // change here as well.
    RequireLayouts(problems, SmallButtonLayout_, {"AddFriend", "Edit"});
}

}  // namespace Velkor::Quillo::Controller
