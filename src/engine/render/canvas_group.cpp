#include "engine/render/canvas_group.h"

#include "base/field_table.h"
#include "engine/scene/stage.h"

namespace Velkor {

FIELD_TABLE(CanvasGroup, (Component), Alpha_, Interactable_, BlocksRaycasts_, IgnoreParentGroups_);

bool CanvasGroup::AllowsInteraction(const AnyObject& object) {
    for (const GameObject* each = object->GetObject(); each; each = each->ParentObject()) {
        const Handle<CanvasGroup> group = each->GetComponent<CanvasGroup>();
        // A group on its way out no longer counts, so that the controls it tells of its going see it gone.
        if (!group || !group->IsEnabled() || group->IsBeingDestroyed()) continue;
        if (!group->Interactable_ || group->IgnoreParentGroups_) return group->Interactable_;
    }
    return true;
}

Component::Concealment CanvasGroup::Conceals() const {
    if (!IsActiveAndEnabled()) return Concealment::None;
    if (Alpha_ <= 0 && !BlocksRaycasts_) return Concealment::Conceals;
    return IgnoreParentGroups_ ? Concealment::Reveals : Concealment::None;
}

void CanvasGroup::SetAlpha(float alpha) {
    if (std::exchange(Alpha_, alpha) == alpha) return;
    NoteObjectChanged();
    if (IsActiveAndEnabled()) Stage::MarkChanged();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(Interactable_, interactable) != interactable) OnFieldsChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (std::exchange(BlocksRaycasts_, blocks) == blocks) return;
    NoteObjectChanged();
    Stage::MarkChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (std::exchange(IgnoreParentGroups_, ignore) != ignore) OnFieldsChanged();
}

void CanvasGroup::OnDisable() {
    // The controls under a group that goes with its object go too: a screen that closes would otherwise have each of
    // its groups look through all that lies under it.
    if (IsObjectBeingDestroyed()) {
        NoteObjectChanged();
        return Stage::MarkChanged();
    }
    OnFieldsChanged();
}

void CanvasGroup::OnFieldsChanged() {
    NoteObjectChanged();
    Stage::MarkChanged();
    for (const Handle<ICanvasGroupListener>& listener : GetComponentsInChildren<ICanvasGroupListener>()) {
        if (listener) listener->OnCanvasGroupChanged();
    }
}

}  // namespace Velkor
