/*
 * Wires the boxes of the settings screen to the services behind them. Each container's Init reads
 * the current state from its service, puts it on its controls and binds the controls to actions,
 * then returns the container for chaining. Flips of a switch go through
 * SettingToggleItemController, which updates the view, plays a sound and then reports to the
 * settings service. Locale buttons only run the actions given to them, and link buttons ask the
 * social service to open a page.
 */
#include "quillo/controller/settings/settings_containers.h"

#include "base/field_table.h"
#include "engine/controls/toggle.h"
#include "quillo/domain/settings/settings.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/settings/i_settings_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/view/settings/settings_views.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Engine::ButtonController;
using Engine::IAudioManager;
using Engine::SoundEffects;

FIELD_TABLE(SettingToggleItemController, (Component), TextController_, ToggleItemView_, Toggle_);
FIELD_TABLE(SettingsContainerController, (Component), SoundController_, MusicController_, VibrationController_,
            BannerNotificationsController_);
FIELD_TABLE(LocaleContainerController, (Component), CountryModalButton_, LanguageModalButton_);
// SocialService_ isn't listed, here or in the community table: Init assigns it at run time.
FIELD_TABLE(SocialLinkContainerController, (Component), FacebookButton_, InstagramButton_, TwitterButton_,
            TiktokButton_);
FIELD_TABLE(CommunityLinkContainerController, (Component), FacebookButton_, DiscordButton_);

// A dash stands in for an empty name, so the country button never shows up blank.
std::string DisplayNameOf(const Tamsel::Pellum::Country& country) {
    return country.Name.empty() ? "—" : country.Name;
}

Handle<SettingToggleItemController> SettingToggleItemController::Init(bool initialToggleValue,
                                                                      const Handle<IAudioManager>& audioManager,
                                                                      Action<bool> onValueChanged, TextKey textKey) {
    // The start value is set before the listener is added, so that showing the saved state neither
    // plays a sound nor reports a change.
    Toggle_->SetIsOn(initialToggleValue);
    ToggleItemView_->Setup(initialToggleValue);
    // The listener is added, not replaced, so Init should run once per item: a second call would
    // make each flip play and report twice.
    Toggle_->OnValueChanged.Add(Bind(this, [this, audioManager, onValueChanged](bool value) {
        ToggleItemView_->SetToggleView(value);
        // The report waits in the sound's completion callback. Switching the sound effects off,
        // for instance, gives value = false: the view turns off, NavegacaoToggleOff plays, and
        // then ChangeSoundSettings(false) is called.
        audioManager->PlaySound(value ? SoundEffects::NavegacaoToggleOn : SoundEffects::NavegacaoToggleOff,
                                [onValueChanged, value] { onValueChanged(value); });
    }));
    // With an unknown key the label keeps the text it already has.
    if (textKey != TextKey::unknown) TextController_->SetTextKey(textKey);
    return this;
}

// Reads the switch itself, not the saved setting. Just after a flip the two can differ, because
// the service hears of it only after the sound.
bool SettingToggleItemController::CurrentSelection() const {
    return Toggle_->IsOn();
}

// The settings are read once, to set the four switches. Later flips go from the switches to the
// service, and nothing here follows a setting changed elsewhere.
Handle<SettingsContainerController> SettingsContainerController::Init(const Ref<ISettingsService>& settingsService,
                                                                      const Handle<IAudioManager>& audioManager) {
    const auto settings = settingsService->Settings();
    SoundController_->Init(settings->IsSoundOn, audioManager,
                           Bind(settingsService, &ISettingsService::ChangeSoundSettings),
                           TextKey::Settings_Sound_Effects_toggle_label);
    MusicController_->Init(settings->IsMusicOn, audioManager,
                           Bind(settingsService, &ISettingsService::ChangeMusicSettings),
                           TextKey::Settings_Music_toggle_label);
    VibrationController_->Init(settings->IsVibrationOn, audioManager,
                               Bind(settingsService, &ISettingsService::ChangeVibrationSettings),
                               TextKey::settings_toggle_vibration);
    BannerNotificationsController_->Init(settings->IsBannerNotificationsOn, audioManager,
                                         Bind(settingsService, &ISettingsService::ChangeBannerNotificationSettings),
                                         TextKey::settings_toggle_internal_notifications);
    return this;
}

// The names are read once as well. Choosing another locale restarts the game, so the buttons need
// no update while the screen is open.
Handle<LocaleContainerController> LocaleContainerController::Init(
    const Ref<Tamsel::Pellum::ILocaleService>& localeService, const Handle<IAudioManager>& audioManager,
    Action<> openCountryModal, Action<> openLanguageModal) {
    const auto locale = localeService->Locale();
    // Only the country goes through DisplayNameOf, as the default country is the one without a
    // name. The language's name is shown as it is.
    CountryModalButton_->SetText(DisplayNameOf(*locale->Country));
    LanguageModalButton_->SetText(locale->Language->Name);
    CountryModalButton_->Init(std::move(openCountryModal), audioManager);
    LanguageModalButton_->Init(std::move(openLanguageModal), audioManager);
    return this;
}

Handle<SocialLinkContainerController> SocialLinkContainerController::Init(const Ref<ISocialService>& socialService,
                                                                          const Handle<IAudioManager>& audioManager) {
    using Self = SocialLinkContainerController;
    // Kept for the click handlers, which run long after Init. The member is a weak reference, so
    // the container doesn't keep the service alive.
    SocialService_ = socialService;
    // The link opens after the click sound, as the last argument asks, so leaving the game for a
    // page doesn't cut the sound off. The other link buttons do the same.
    FacebookButton_->Init(Bind(this, &Self::OnSocialFacebookClick), audioManager, /*actionAfterSfx=*/true);
    InstagramButton_->Init(Bind(this, &Self::OnSocialInstagramClick), audioManager, /*actionAfterSfx=*/true);
    TwitterButton_->Init(Bind(this, &Self::OnSocialTwitterClick), audioManager, /*actionAfterSfx=*/true);
    TiktokButton_->Init(Bind(this, &Self::OnSocialTikTokClick), audioManager, /*actionAfterSfx=*/true);
    return this;
}

void SocialLinkContainerController::OnSocialFacebookClick() {
    SocialService_->OpenSocialLink(SocialLink::Facebook);
}

void SocialLinkContainerController::OnSocialInstagramClick() {
    SocialService_->OpenSocialLink(SocialLink::Instagram);
}

void SocialLinkContainerController::OnSocialTwitterClick() {
    SocialService_->OpenSocialLink(SocialLink::Twitter);
}

void SocialLinkContainerController::OnSocialTikTokClick() {
    SocialService_->OpenSocialLink(SocialLink::TikTok);
}

// Built like the social container, but its handlers call OpenCommunityLink with a different enum.
Handle<CommunityLinkContainerController> CommunityLinkContainerController::Init(
    const Ref<ISocialService>& socialService, const Handle<IAudioManager>& audioManager) {
    using Self = CommunityLinkContainerController;
    SocialService_ = socialService;
    FacebookButton_->Init(Bind(this, &Self::OnCommunityFacebookClick), audioManager, /*actionAfterSfx=*/true);
    DiscordButton_->Init(Bind(this, &Self::OnCommunityDiscordClick), audioManager, /*actionAfterSfx=*/true);
    return this;
}

// Not the same target as the social container's Facebook button: that one passes
// SocialLink::Facebook to OpenSocialLink, so the two can lead to different pages.
void CommunityLinkContainerController::OnCommunityFacebookClick() {
    SocialService_->OpenCommunityLink(CommunityLink::Facebook);
}

void CommunityLinkContainerController::OnCommunityDiscordClick() {
    SocialService_->OpenCommunityLink(CommunityLink::Discord);
}

}  // namespace Velkor::Quillo::Controller
