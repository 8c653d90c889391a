/*
 * Each setter stores its value and, only if that differs from the former one, notes the object as
 * changed and marks the stage.
 */
#include "engine/render/rect_mask.h"

#include "base/field_table.h"
#include "engine/scene/stage.h"

namespace Velkor {

FIELD_TABLE(RectMask, (Component), Padding_, CornerRadii_, Clips_);

void RectMask::SetPadding(Vector4 padding) {
    if (std::exchange(Padding_, padding) == padding) return;
    NoteObjectChanged();
    Stage::MarkChanged();
}

void RectMask::SetCornerRadii(Vector4 radii) {
    if (std::exchange(CornerRadii_, radii) == radii) return;
    NoteObjectChanged();
    Stage::MarkChanged();
}

void RectMask::SetClips(Axes axes) {
    if (std::exchange(Clips_, axes) == axes) return;
    NoteObjectChanged();
    Stage::MarkChanged();
}

// With no former values to compare, this reports a change every time, also on enabling and
// disabling.
void RectMask::OnFieldsChanged() {
    NoteObjectChanged();
    Stage::MarkChanged();
}

}  // namespace Velkor
