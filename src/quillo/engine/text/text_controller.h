#pragma once

#include <string>
#include <vector>

#include "base/format.h"
#include "quillo/service/text/text_key.h"
#include "tamsel/engine/load/base_loading_controller.h"

namespace Velkor {
class TextLabel;
}

namespace Velkor::Quillo::Engine {

/// Fills the label of its object with the interface text of a key (`key:` in assets), or with a text that code gives.
/// A label with neither keeps what its asset wrote.
class TextController : public Tamsel::Engine::BaseTextController {
    REFLECTED(TextController);

public:
    /// Shown as it stands, whatever tags it seems to hold, so it is safe for what a player or the server wrote.
    void SetText(const std::string& text) override;
    /// In plain digits.
    void SetNumber(std::int64_t number) { SetText(std::to_string(number)); }
    /// An amount of coins, gems, lives or points, its digits grouped as the player's culture groups them: "1,500" in
    /// English, "1.500" in German, "1 500" in Russian. Texts do the same with "{0:N0}".
    void SetAmount(std::int64_t amount);
    /// For a text with tags. Whatever it quotes from outside must have gone through RichText::Escape.
    void SetMarkup(const std::string& markup);

    void SetTextKey(Service::TextKey key);
    /// The values for the key's "{0}", "{1}"..., which never act as markup: `SetVariables({name, level})`.
    void SetVariables(std::vector<FormatArgument> variables);
    /// Both at once.
    void SetTextKey(Service::TextKey key, std::vector<FormatArgument> variables);
    void RefreshTextFromKey();
    /// Logs and throws InvalidOperationError unless the label follows a key that exists.
    void ValidateTextKey() const;

    /// The last text that was set or resolved.
    const std::string& CurrentText() const { return CurrentText_; }
    Service::TextKey GetTextKey() const { return TextKey_ == Service::TextKey::unknown ? StaticTextKey_ : TextKey_; }
    Handle<TextLabel> TextRenderer() const;

    void OnFieldsChanged() override;
    void OnValidate(std::vector<std::string>& problems) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Keep(const std::string& text, bool isMarkup);
    void ShowCurrentText() const;
    std::string Resolve(Service::TextKey key) const;

    Service::TextKey StaticTextKey_ = Service::TextKey::unknown;

    Service::TextKey TextKey_ = Service::TextKey::unknown;
    std::vector<FormatArgument> TextVariables_;
    std::string CurrentText_;
    bool IsMarkup_ = false;
    /// CurrentText_ is what shows: a literal, or a key's text that has been resolved.
    bool IgnoreTextKey_ = false;
    bool ShowsLiteral_ = false;
    bool Awaken_ = false;
};

}  // namespace Velkor::Quillo::Engine
