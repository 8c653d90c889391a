#include "platform/desktop/phone_words.h"

#include <nlohmann/json.hpp>

#include "base/field_table.h"
#include "base/files.h"
#include "base/strings.h"
#include "engine/assets/asset_reader.h"
#include "engine/scene/component.h"
#include "engine/text/text_label.h"
#include "platform/i_device.h"
#include "platform/platform.h"

namespace Velkor::Platform {
namespace {

constexpr const char* WordsFile = "phone/words.json";
constexpr const char* FirstLanguage = "en";

/// The phone's own words for each language that it speaks, read once.
const nlohmann::json& Words() {
    static const nlohmann::json words = nlohmann::json::parse(Files::Read(AssetRoots().front() / WordsFile));
    return words;
}

/// Gives the label on its object one of the phone's words: `words: close` in a template of assets/phone.
class PhoneWords : public Component {
    REFLECTED(PhoneWords);

protected:
    void OnCreate() override {
        if (const auto label = GetComponent<TextLabel>()) label->SetPlainText(PhoneWord(Key_));
    }

private:
    std::string Key_;
};

FIELD_TABLE(PhoneWords, (Component), Key_);

const bool Registered = RegisterShorthand("words", "PhoneWords", "Key");

}  // namespace

std::string PhoneWord(const std::string& key) {
    const Ref<IDevice> device = Find<IDevice>();
    const std::string language = device ? device->LocaleLanguage() : FirstLanguage;
    const nlohmann::json& words = Words();
    const auto spoken = words.find(language);
    const nlohmann::json& table = spoken != words.end() && spoken->contains(key) ? *spoken : words.at(FirstLanguage);
    return table.at(key).get<std::string>();
}

std::string PhoneWord(const std::string& key, const std::string& value) {
    return Strings::Replace(PhoneWord(key), "{}", value);
}

}  // namespace Velkor::Platform
