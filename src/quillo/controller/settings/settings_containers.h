#pragma once

#include "engine/scene/component.h"
#include "quillo/service/text/text_key.h"

namespace Velkor {
class Toggle;
}

namespace Velkor::Tamsel::Pellum {
class Country;
class ILocaleService;
}  // namespace Velkor::Tamsel::Pellum

namespace Velkor::Quillo::Service {
class ISettingsService;
class ISocialService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class SettingToggleItemView;
}

// The boxes of the settings screen. What they show lives in the services behind them.
namespace Velkor::Quillo::Controller {

/// The default country has no name of its own.
std::string DisplayNameOf(const Tamsel::Pellum::Country& country);

/// A switch with its label.
class SettingToggleItemController : public Component {
    REFLECTED(SettingToggleItemController);

public:
    /// `onValueChanged` hears of a flip once its sound has played, so that turning the sounds off is still heard.
    Handle<SettingToggleItemController> Init(bool initialToggleValue, const Handle<Engine::IAudioManager>& audioManager,
                                             Action<bool> onValueChanged, Service::TextKey textKey);
    bool CurrentSelection() const;

private:
    Handle<Engine::TextController> TextController_;
    Handle<View::SettingToggleItemView> ToggleItemView_;
    Handle<Toggle> Toggle_;
};

/// The four switches.
class SettingsContainerController : public Component {
    REFLECTED(SettingsContainerController);

public:
    Handle<SettingsContainerController> Init(const Ref<Service::ISettingsService>& settingsService,
                                             const Handle<Engine::IAudioManager>& audioManager);

private:
    Handle<SettingToggleItemController> SoundController_;
    Handle<SettingToggleItemController> MusicController_;
    Handle<SettingToggleItemController> VibrationController_;
    Handle<SettingToggleItemController> BannerNotificationsController_;
};

/// The buttons that name the player's country and language.
class LocaleContainerController : public Component {
    REFLECTED(LocaleContainerController);

public:
    Handle<LocaleContainerController> Init(const Ref<Tamsel::Pellum::ILocaleService>& localeService,
                                           const Handle<Engine::IAudioManager>& audioManager, Action<> openCountryModal,
                                           Action<> openLanguageModal);

private:
    Handle<Engine::ButtonController> CountryModalButton_;
    Handle<Engine::ButtonController> LanguageModalButton_;
};

/// The game's pages on social networks.
class SocialLinkContainerController : public Component {
    REFLECTED(SocialLinkContainerController);

public:
    Handle<SocialLinkContainerController> Init(const Ref<Service::ISocialService>& socialService,
                                               const Handle<Engine::IAudioManager>& audioManager);

private:
    void OnSocialFacebookClick();
    void OnSocialInstagramClick();
    void OnSocialTwitterClick();
    void OnSocialTikTokClick();

    Handle<Engine::ButtonController> FacebookButton_;
    Handle<Engine::ButtonController> InstagramButton_;
    Handle<Engine::ButtonController> TwitterButton_;
    Handle<Engine::ButtonController> TiktokButton_;

    Weak<Service::ISocialService> SocialService_;
};

/// The places where the players meet.
class CommunityLinkContainerController : public Component {
    REFLECTED(CommunityLinkContainerController);

public:
    Handle<CommunityLinkContainerController> Init(const Ref<Service::ISocialService>& socialService,
                                                  const Handle<Engine::IAudioManager>& audioManager);

private:
    void OnCommunityFacebookClick();
    void OnCommunityDiscordClick();

    Handle<Engine::ButtonController> FacebookButton_;
    Handle<Engine::ButtonController> DiscordButton_;

    Weak<Service::ISocialService> SocialService_;
};

}  // namespace Velkor::Quillo::Controller
