/*
 * Puts text on the label of its object, given as a key to translate, as plain text or as markup.
 * Every route ends in Keep, which stores the text and shows it only once OnCreate has run, so
 * callers may set text earlier. A key set that early is resolved in OnStart, unless a text has
 * been kept by then. IgnoreTextKey_ says that some text is already kept, and ShowsLiteral_ that it
 * didn't come from a key.
 */
#include "quillo/engine/text/text_controller.h"

#include <map>

#include "base/field_table.h"
#include "base/files.h"
#include "base/logging.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/assets.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_label.h"
#include "quillo/service/text/i_text_service.h"
#include "tamsel/engine/base_application.h"
#include "tamsel/engine/scene/base_scene.h"
#include "tamsel/engine/scene/scene_injector.h"
#include "tamsel/jalvo/jalvo_converter.h"

namespace Velkor::Quillo::Engine {

using Service::ITextService;
using Service::TextKey;

namespace {

/// Null for a label that is shown without the game.
Ref<ITextService> TextServiceOf(const SceneObject& label) {
    using namespace Tamsel::Engine;
    const Handle<BaseScene> scene = SceneInjector::FindScene(label);
    const Handle<BaseApplication> application = BaseApplication::Instance();
    if (!application) return nullptr;
    // The scene's own service is used only once the scene has initialised; until then, or outside
    // a scene, the application's serves.
    return scene && scene->DidInit() ? scene->GetService<ITextService>() : application->GetService<ITextService>();
}

/// Lets templates be previewed and tested by themselves.
std::string EnglishText(TextKey key) {
    // Being static, the table is read and parsed once, on the first call.
    static const auto texts = Tamsel::Jalvo::JalvoConverter().ToObject<std::map<std::string, std::string>>(
        Files::Read(Assets::FindFile("quillo/strings/strings_en.json").value()));
    const auto found = texts.find(EnumName(key));
    // A key without an English text shows its own name, which makes the gap visible in a preview.
    return found == texts.end() ? EnumName(key) : found->second;
}

// The formatted text is shown as markup, so a '<' inside a variable would be read as a tag.
// Variables without one are left untouched and reach the formatter in their own type, a number
// still as a number.
std::vector<FormatArgument> WithoutMarkup(std::vector<FormatArgument> variables) {
    for (FormatArgument& variable : variables) {
        const std::string text = variable.ToString();
        if (text.find('<') != std::string::npos) variable = RichText::Escape(text);
    }
    return variables;
}

}  // namespace

FIELD_TABLE(TextController, (Component), StaticTextKey_);

// The constant exists for its initialiser, which registers the shorthand while the program's
// statics are set up.
static const bool Registered = RegisterShorthand("key", "TextController", "StaticTextKey");

void TextController::OnCreate() {
    Awaken_ = true;
    // Shows a text that was set before creation, when Keep could only store it.
    if (IgnoreTextKey_) ShowCurrentText();
}

void TextController::OnStart() {
    if (!IgnoreTextKey_) RefreshTextFromKey();
}

void TextController::OnFieldsChanged() {
    // IgnoreTextKey_ wouldn't do for this test, because Keep sets it for translated texts too, and
    // those must follow a changed key.
    if (HasStarted() && !ShowsLiteral_) RefreshTextFromKey();
}

Handle<TextLabel> TextController::TextRenderer() const {
    return GetComponent<TextLabel>();
}

void TextController::SetText(const std::string& text) {
    ShowsLiteral_ = true;
    Keep(text, false);
}

void TextController::SetMarkup(const std::string& markup) {
    ShowsLiteral_ = true;
    Keep(markup, true);
}

void TextController::SetAmount(std::int64_t amount) {
    SetText(Strings::From(amount, "N0", Culture::Current()));
}

void TextController::SetTextKey(TextKey key) {
    IgnoreTextKey_ = ShowsLiteral_ = false;
    TextKey_ = key;
    RefreshTextFromKey();
}

void TextController::SetVariables(std::vector<FormatArgument> variables) {
    SetTextKey(TextKey_, std::move(variables));
}

void TextController::SetTextKey(TextKey key, std::vector<FormatArgument> variables) {
    // The variables must be in place first, as SetTextKey may resolve the text at once.
    TextVariables_ = WithoutMarkup(std::move(variables));
    SetTextKey(key);
}

void TextController::RefreshTextFromKey() {
    // An unknown key leaves the label's present text alone.
    if (!Awaken_ || GetTextKey() == TextKey::unknown) return;
    ShowsLiteral_ = false;
    Keep(Resolve(GetTextKey()), true);
}

std::string TextController::Resolve(TextKey key) const {
    const Ref<ITextService> texts = TextServiceOf(*this);
    if (TextVariables_.empty()) return texts ? texts->GetString(key) : EnglishText(key);
    return texts ? texts->GetFormat(key, TextVariables_)
                 : Strings::FormatList(Culture::Current(), EnglishText(key), TextVariables_);
}

void TextController::Keep(const std::string& text, bool isMarkup) {
    CurrentText_ = text;
    IsMarkup_ = isMarkup;
    // Keeps OnStart from replacing this text with the one from the key.
    IgnoreTextKey_ = true;
    if (Awaken_) ShowCurrentText();
}

void TextController::ShowCurrentText() const {
    if (IsMarkup_) return TextRenderer()->SetText(CurrentText_);
    TextRenderer()->SetPlainText(CurrentText_);
}

void TextController::ValidateTextKey() const {
    const TextKey key = GetTextKey();
    // Two cases fail: no key at all, and a value that the enum doesn't have. Both are logged with
    // the object's name before the throw.
    if (key != TextKey::unknown && IsDefined(key)) return;

    const InvalidOperationError error(
        key == TextKey::unknown ? "TextKey não configurado, se for configurado por código, marcar a opção no inspector"
                                : "O valor do Id não existe em TextKeys. Provavelmente foi removido da planilha");
    Log::E(this, error, Name());
    throw error;
}

void TextController::OnValidate(std::vector<std::string>& problems) {
    if (!TextRenderer()) problems.push_back("A TextController needs a label on its object: give it a `style`.");
}

}  // namespace Velkor::Quillo::Engine
