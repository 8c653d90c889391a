#pragma once

#include "engine/scene/component.h"

namespace Velkor::Tamsel::Corvex {
class DsLayoutChanger;
}

namespace Velkor::Quillo::Domain {
class CountryFlag;
class IDisplayPlayer;
class PlayerLigaResumo;
class PlayerLocal;
class PlayerStatsResumo;
class Profile;
class ProfileOponente;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class LazyImageController;
class ProfilePictureController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class ExperienceBarView;
class SkinThemeCardView;
class TierNameCardView;
}  // namespace Velkor::Quillo::View

// The small widgets that show who a player is.
namespace Velkor::Quillo::Controller {

class ProfileProgressController;

/// A player's picture and name.
class PlayerProfileController : public Component {
    REFLECTED(PlayerProfileController);

public:
    /// Without a player it shows a placeholder.
    Handle<PlayerProfileController> Init(const Ref<Domain::IDisplayPlayer>& displayPlayer,
                                         const Ref<Service::IImageFetcherService>& imageFetcherService,
                                         bool hideNameIfMissing, bool showCreatorBadge);
    /// The picture's download, for screens that wait for it.
    Handle<Engine::LazyImageController> GetProfilePictureController() const;

private:
    Handle<Engine::ProfilePictureController> ProfilePictureController_;
    Handle<GameObject> UsernameGO_;
    Handle<GameObject> CreatorBadge_;
    Handle<Engine::TextController> UsernameText_;
};

class CountryFlagController : public Component {
    REFLECTED(CountryFlagController);

public:
    void SetFlagKey(const Ref<Domain::CountryFlag>& countryFlag,
                    const Ref<Service::IImageFetcherService>& imageFetcherService);

private:
    Handle<Engine::LazyImageController> CountryFlag_;
};

/// The name of a player's league, with its emblem once the player is ranked.
class TierNameCardController : public Component {
    REFLECTED(TierNameCardController);

public:
    Handle<TierNameCardController> Init(const Ref<Domain::PlayerLigaResumo>& liga);

private:
    Handle<Engine::TextController> TierNameText_;
    Handle<View::TierNameCardView> TierNameCardView_;
};

/// A player's current run of wins.
class StreakCardController : public Component {
    REFLECTED(StreakCardController);

public:
    Handle<StreakCardController> Init(const Ref<Domain::PlayerStatsResumo>& stats);

private:
    Handle<Engine::TextController> StreakText_;
};

/// The wins of the local player and of an opponent against each other.
class VersusCardController : public Component {
    REFLECTED(VersusCardController);

public:
    Handle<VersusCardController> Init(const Ref<Domain::ProfileOponente>& opponent,
                                      const Ref<Domain::PlayerLocal>& playerLocal,
                                      const Ref<Service::IImageFetcherService>& imageFetcherService);

private:
    Handle<ProfileProgressController> LocalPictureController_;
    Handle<ProfileProgressController> ProfilePictureController_;
    Handle<Engine::TextController> DataText_;
};

/// The card at the top of a profile, in the player's theme.
class ProfileCardController : public Component {
    REFLECTED(ProfileCardController);

public:
    using OnProfileUpdate = Action<const Ref<Domain::Profile>&>;

    /// On the player's own profile the small button runs `openEditProfile`, which is told how to refresh this card.
    Handle<ProfileCardController> Init(const Ref<Domain::Profile>& profilePublico,
                                       const Ref<Service::IImageFetcherService>& imageFetcherService,
                                       const Handle<Engine::IAudioManager>& audioManager,
                                       Action<OnProfileUpdate> openEditProfile);
    void UpdateProfile(const Ref<Domain::Profile>& profilePublico);

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<View::ExperienceBarView> ExperienceBar_;
    Handle<PlayerProfileController> PlayerProfileController_;
    Handle<Engine::ButtonController> SmallButton_;
    Handle<Tamsel::Corvex::DsLayoutChanger> SmallButtonLayout_;
    Handle<CountryFlagController> CountryFlagController_;
    Handle<Engine::TextController> LevelData_;
    Handle<TierNameCardController> RankingData_;
    Handle<StreakCardController> StreakData_;
    Handle<View::SkinThemeCardView> SkinThemeCardView_;
    Handle<Engine::TextController> ExperienceText_;

    Weak<Service::IImageFetcherService> ImageFetcherService_;
};

}  // namespace Velkor::Quillo::Controller
