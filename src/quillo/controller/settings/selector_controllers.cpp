/*
 * Fills the language drop-down and reads the chosen language back. Each option carries its
 * language, so the selection needs no lookup by index.
 */
#include "quillo/controller/settings/selector_controllers.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Controller {

using Tamsel::Pellum::ILanguage;

FIELD_TABLE(SelectorController, (Component), TextController_, Dropdown_);
FIELD_TABLE(LanguageSelectorController, (SelectorController));

namespace {

struct LanguageOption : DropdownOption {
    explicit LanguageOption(const Ref<ILanguage>& language) : DropdownOption(language->Name), Language(language) {}

    const Ref<ILanguage> Language;
};

}  // namespace

Ref<ILanguage> LanguageSelectorController::CurrentSelection() const {
    return Dropdown_->CurrentOption().Cast<LanguageOption>()->Language;
}

// Keeps the order of the list: the base's Init uses positions in that list as drop-down indices.
void LanguageSelectorController::AddItemsToOptions(const Items& languages) {
    for (const Ref<ILanguage>& language : languages) Dropdown_->AddOption(New<LanguageOption>(language));
}

}  // namespace Velkor::Quillo::Controller
