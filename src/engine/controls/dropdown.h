#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/controls/selectable.h"
#include "engine/input/event_system.h"

namespace Velkor {

class TextLabel;
class Toggle;

/// One choice of a drop-down. Subclasses carry what it stands for.
class DropdownOption : public virtual Object {
public:
    explicit DropdownOption(std::string text) : Text(std::move(text)) {}

    std::string Text;
};

/// Shows the chosen option, and when it is clicked a list of all of them, above everything else.
class Dropdown : public Selectable, public IPointerClickHandler, public IKeyboardHandler {
    REFLECTED(Dropdown);

public:
    /// With the new index, whether the player or code changed it.
    Event<int> OnValueChanged;

    const std::vector<Ref<DropdownOption>>& Options() const { return Options_; }
    void AddOption(Ref<DropdownOption> option);
    /// Also sets the value to 0, silently.
    void ClearOptions();

    /// The index of the chosen option, or -1 for none.
    int Value() const { return Value_; }
    void SetValue(int index);
    /// Null when there is none.
    Ref<DropdownOption> CurrentOption() const;

    bool IsExpanded() const { return static_cast<bool>(List_); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;
    bool OnKey(const KeyInput& key) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCaption();
    void AddBlocker();
    Handle<Toggle> AddItems();
    void FitList(const Handle<Toggle>& chosen);

    Handle<TextLabel> CaptionText_;
    /// An inactive child that is cloned as the list: at its largest size, and holding one Toggle with a label, which
    /// is cloned for each option. If it scrolls, it shrinks to the content.
    Handle<GameObject> Template_;

    std::vector<Ref<DropdownOption>> Options_;
    int Value_ = 0;
    Handle<GameObject> Blocker_;
    Handle<GameObject> List_;
};

}  // namespace Velkor
