#include "tamsel/plugins/keychain/keychain_manager.h"

#include "platform/i_cloud_keychain.h"
#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins {
namespace {

constexpr const char* TokenKey = "icloud_player_token_key";
constexpr const char* CountryKey = "icloud_player_country_key";
constexpr const char* LanguageKey = "icloud_player_language_key";

Ref<Platform::ICloudKeychain> Keychain() {
    return Platform::Get<Platform::ICloudKeychain>();
}

std::string TextOf(const char* key) {
    return Keychain()->GetString(key).value_or("");
}

}  // namespace

bool KeychainManager::Supported() const {
    return Keychain()->IsSupported();
}

void KeychainManager::Write(const KeychainData& data) {
    Keychain()->SaveString(data.Token.ToString(), TokenKey);
    Keychain()->SaveString(data.Country, CountryKey);
    Keychain()->SaveString(data.Language, LanguageKey);
}

std::optional<KeychainData> KeychainManager::Read() const {
    const std::optional<Guid> token = Guid::TryParse(TextOf(TokenKey));
    if (!token) return std::nullopt;
    return KeychainData{*token, TextOf(CountryKey), TextOf(LanguageKey)};
}

void KeychainManager::ClearAllData() {
    for (const char* key : {TokenKey, CountryKey, LanguageKey}) Keychain()->RemoveKey(key);
}

void KeychainManager::ForceSynchronize() {
    Keychain()->Synchronize();
}

}  // namespace Velkor::Tamsel::Plugins
