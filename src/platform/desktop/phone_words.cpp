#include <nlohmann/json.hpp>

#include "base/field_table.h"
#include "base/files.h"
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

/// In the language of the phone's locale, as a phone's own screens speak it whatever the app's language; in the first
/// language where the phone does not speak that one.
std::string WordFor(const std::string& key) {
    const Ref<IDevice> device = Find<IDevice>();
    const std::string language = device ? device->LocaleLanguage() : FirstLanguage;
    const nlohmann::json& words = Words();
    const auto spoken = words.find(language);
    const nlohmann::json& table = spoken != words.end() && spoken->contains(key) ? *spoken : words.at(FirstLanguage);
    return table.at(key).get<std::string>();
}

/// Gives the label on its object one of the phone's words: `words: close` in a template of assets/phone.
class PhoneWords : public Component {
    REFLECTED(PhoneWords);

protected:
    void OnCreate() override {
        if (const auto label = GetComponent<TextLabel>()) label->SetPlainText(WordFor(Key_));
    }

private:
    std::string Key_;
};

FIELD_TABLE(PhoneWords, (Component), Key_);

const bool Registered = RegisterShorthand("words", "PhoneWords", "Key");

}  // namespace
}  // namespace Velkor::Platform
