#pragma once

#include <vector>

#include "base/lists.h"
#include "engine/controls/dropdown.h"
#include "quillo/engine/text/text_controller.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Controller {

/// A drop-down with a label.
class SelectorController : public Component {
    REFLECTED(SelectorController);

protected:
    Handle<Engine::TextController> TextController_;
    Handle<Dropdown> Dropdown_;
};

/// A choice among items of type T. Its FIELD_TABLE names SelectorController as the base.
template <class T>
class BaseSelectorController : public SelectorController {
public:
    using Items = std::vector<Ref<T>>;

    /// The first item stands in for a `current` that is not among them. `onChanged` hears only later choices.
    void Init(const Items& items, const Ref<T>& current, Action<Ref<T>> onChanged = nullptr,
              Service::TextKey labelKey = Service::TextKey::unknown) {
        Dropdown_->OnValueChanged.Clear();
        Dropdown_->ClearOptions();
        AddItemsToOptions(items);
        const auto found = std::ranges::find_if(items, [&](const Ref<T>& item) { return IsSame(item, current); });
        if (found != items.end()) Dropdown_->SetValue(static_cast<int>(found - items.begin()));
        Dropdown_->OnValueChanged.Add([items, onChanged](int index) { onChanged(Lists::At(items, index)); });
        if (labelKey != Service::TextKey::unknown) TextController_->SetTextKey(labelKey);
    }

    virtual Ref<T> CurrentSelection() const = 0;

protected:
    virtual void AddItemsToOptions(const Items& items) = 0;

private:
    static bool IsSame(const Ref<T>& item, const Ref<T>& other) {
        if constexpr (requires { item->Equals(other); }) {
            return item->Equals(other);
        } else {
            return item == other;
        }
    }
};

class LanguageSelectorController : public BaseSelectorController<Tamsel::Pellum::ILanguage> {
    REFLECTED(LanguageSelectorController);

public:
    Ref<Tamsel::Pellum::ILanguage> CurrentSelection() const override;

protected:
    void AddItemsToOptions(const Items& languages) override;
};

}  // namespace Velkor::Quillo::Controller
