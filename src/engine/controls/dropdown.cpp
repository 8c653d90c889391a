/*
 * Shows the current option as a caption and, when clicked, a list of toggles cloned from a
 * template. Show puts a blocker over the screen, lays the list above it, fills and fits it, and
 * takes the keyboard focus. Picking an item, clicking the blocker, pressing Back and disabling the
 * control all end in Hide. List_ doubles as the expanded state, so it must be empty whenever the
 * list is closed.
 */
#include "engine/controls/dropdown.h"

#include <algorithm>
#include <utility>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_rect.h"
#include "engine/controls/toggle.h"
#include "engine/layout/layout_element.h"
#include "engine/render/canvas.h"
#include "engine/text/text_label.h"

namespace Velkor {

FIELD_TABLE(Dropdown, (Selectable), CaptionText_, Template_);

namespace {

/// Above every screen and alert.
constexpr int ListSortingOrder = 30000;

// Takes the object out of its parent's layout and gives it a canvas of its own, so that the order
// decides what it covers, not its place in the tree.
void Lift(const Handle<GameObject>& object, int order) {
    object->GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);
    const Handle<Canvas> canvas = object->GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

}  // namespace

void Dropdown::AddOption(Ref<DropdownOption> option) {
    Options_.push_back(NotNull(std::move(option), "option"));
    // Value_ starts at 0, so the first option added becomes the current one without any event.
    ShowCaption();
}

void Dropdown::ClearOptions() {
    // The items of an open list refer to options by index, so it has to go before they do.
    Hide();
    Options_.clear();
    Value_ = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2 and -5 becomes -1.
    index = std::clamp(index, -1, Lists::Count(Options_) - 1);
    // Without options Value_ stays untouched, and setting the value it already has raises no
    // event.
    if (Options_.empty() || std::exchange(Value_, index) == index) return;
    ShowCaption();
    OnValueChanged.Invoke(Value_);
}

Ref<DropdownOption> Dropdown::CurrentOption() const {
    return Value_ >= 0 && Value_ < Lists::Count(Options_) ? Options_[Value_] : nullptr;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    AddBlocker();
    List_ = Instantiate(Template_, this);
    List_->SetName("DropdownList");
    Lift(List_, ListSortingOrder);
    const Handle<Toggle> chosen = AddItems();
    List_->SetActive(true);
    FitList(chosen);
    EventSystem::Current().SetKeyboardFocus(this);
}

void Dropdown::Hide() {
    if (!IsExpanded()) return;
    // The handles are emptied before Destroy runs, so IsExpanded is false from here on.
    Destroy(std::exchange(List_, {}));
    Destroy(std::exchange(Blocker_, {}));
    // If something else has taken the focus meanwhile, it keeps it.
    if (EventSystem::Current().KeyboardFocus() == this) EventSystem::Current().SetKeyboardFocus(nullptr);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    Show();
}

bool Dropdown::OnKey(const KeyInput& key) {
    if (key.Code != Key::Back) return false;
    Hide();
    return true;
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    ShowCaption();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::ShowCaption() {
    const Ref<DropdownOption> option = CurrentOption();
    if (CaptionText_) CaptionText_->SetPlainText(option ? option->Text : "");
}

void Dropdown::AddBlocker() {
    Blocker_ = GameObject::Create("DropdownBlocker", Canvas::RootOf(this));
    Blocker_->GetTransform()->FillParent();
    // One below the list, so that the blocker covers all the rest but not the list.
    Lift(Blocker_, ListSortingOrder - 1);
    Blocker_->AddComponent<HitArea>();
    Blocker_->AddComponent<Button>()->OnClick.Add(Bind(this, &Dropdown::Hide));
}

Handle<Toggle> Dropdown::AddItems() {
    const Handle<Toggle> pattern = List_->GetComponentInChildren<Toggle>();
    Handle<Toggle> chosen;
    for (int index = 0; index < Lists::Count(Options_); ++index) {
        const Handle<Toggle> item = Instantiate(pattern, pattern->Parent());
        item->GetComponentInChildren<TextLabel>()->SetPlainText(Options_[index]->Text);
        // Set before the handler is added, so that marking the current option cannot count as a
        // pick.
        item->SetIsOn(index == Value_);
        item->OnValueChanged.Add(Bind(this, [this, index] {
            // Closing first lets handlers of OnValueChanged find the list gone. Picking the
            // current option again only closes it.
            Hide();
            SetValue(index);
        }));
        if (index == Value_) chosen = item;
    }
    // The pattern must be gone before FitList measures, or it would take up a row of its own.
    pattern->DestroyObjectNow();
    return chosen;
}

void Dropdown::FitList(const Handle<Toggle>& chosen) {
    Layout::RebuildNow(List_);
    RectTransform& list = *List_->GetTransform();
    const Handle<ScrollRect> scroll = List_->GetComponentInChildren<ScrollRect>();
    // A viewport of 300 with content of 120 takes 180 off the list; content taller than the
    // viewport takes off nothing.
    if (scroll) list.SetHeight(list.Height() - std::max(0.f, scroll->Viewport()->Height() - scroll->Content->Height()));

    const Rect screen = Canvas::RootOf(this)->GetTransform()->WorldBounds();
    const Rect bounds = list.WorldBounds();
    // A list that begins at -40 on a screen that begins at 0 moves by 40; one that lies within the
    // screen does not move.
    const Vector2 intoView = glm::max(screen.Min() - bounds.Min(), 0.f) + glm::min(screen.Max() - bounds.Max(), 0.f);
    list.SetPosition(list.Position() + Vector3(intoView, 0));
    if (scroll && chosen) scroll->Reveal(chosen);
}

}  // namespace Velkor
