#include "quillo/service/email/email_service.h"

#include "base/field_table.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/strings.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/social/i_apple_sign_in_handler.h"
#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/i_play_games_handler.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/service/text/i_text_service.h"
#include "tamsel/pellum/device_info.h"
#include "tamsel/pellum/i_email_sender.h"
#include "tamsel/pellum/i_locale_service.h"
#include "tamsel/plugins/apple_sign_in/i_apple_sign_in_manager.h"
#include "tamsel/plugins/facebook/facebook_user.h"

namespace Velkor::Quillo::Service {

namespace {

std::string WithMailLineBreaks(const std::string& text) {
    return Strings::Replace(Strings::Replace(Strings::Replace(text, "\r\n", "\n"), "\r", "\n"), "\n", "\r\n");
}

}  // namespace

FIELD_TABLE(SupportSettings, (), EmailAddress);

void EmailService::SendContactUsEmail() {
    const auto texts = GetService<ITextService>();
    std::vector<std::string> lines{texts->GetString(TextKey::contact_us_email_hint), "", "",
                                   texts->GetString(TextKey::contact_us_do_not_delete_below), ""};
    Lists::Append(lines, GameAndDeviceLines());
    Lists::Append(lines, NetworkLines());
    Lists::Append(lines, {"", texts->GetString(TextKey::app_name)});

    const std::string body = WithMailLineBreaks(Strings::Join(lines, "\n") + "\n");
    EmailSender->Send(Strings::EscapeUri(texts->GetString(TextKey::contact_us_email_subject)), Strings::EscapeUri(body),
                      Settings_->EmailAddress);
}

std::vector<std::string> EmailService::GameAndDeviceLines() const {
    const auto locale = GetService<Tamsel::Pellum::ILocaleService>()->Locale();
    return {"UTC Time: " + DateTime::UtcNow().ToString("o"),
            "Game: " + TamselSettings->FullProductName,
            "Version: " + TamselSettings->Version,
            "Build Number: " + std::to_string(TamselSettings->BuildNumber),
            "Environment: " + TamselSettings->Environment,
            "PlayerID: " + GetService<IAccountService>()->PlayerLocal()->Id.ToString(),
            "Device Language: " + DeviceInfo->GetLanguage(),
            "Language: " + locale->Language->Name,
            "Device Country: " + DeviceInfo->GetCountry(),
            "Country: " + locale->Country->Name,
            "Device Type: " + DeviceInfo->Type(),
            "Device Model: " + DeviceInfo->Model(),
            "Device Manufacturer Model: " + DeviceInfo->ManufacturerModel(),
            "OS Version: " + DeviceInfo->OsVersion()};
}

std::vector<std::string> EmailService::NetworkLines() const {
    std::vector<std::string> lines;
    const auto describe = [&](const std::string& network, bool connected, const std::string& id) {
        lines.push_back(Strings::Format("{0} Connected:{1}", network, connected));
        lines.push_back(network + " Id:" + id);
    };
    const auto social = GetService<ISocialService>();
    const auto facebook = social->FacebookHandler();
    describe("Facebook", facebook->Connected(), facebook->User() ? facebook->User()->Id : "");
    if (const auto google = social->GoogleHandler(); google->Supported()) {
        describe("Google Play", google->Connected(), google->UserId());
    }
    if (const auto apple = social->AppleSignInHandler(); apple->Supported()) {
        describe("Apple SignIn", apple->Connected(), apple->User() ? apple->User()->AppleId : "");
    }
    return lines;
}

}  // namespace Velkor::Quillo::Service
