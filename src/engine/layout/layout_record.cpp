/*
 * Remembers the size that a rectangle had of its own before layout overwrote it, so that later
 * measures need not mistake the given size for a wish.
 */
#include "engine/layout/layout_record.h"

#include "base/field_table.h"

namespace Velkor {

FIELD_TABLE(OwnSize, (), Is, Value);
FIELD_TABLE(LayoutRecord, (Component), Width_, Height_, GivenSize_);

OwnSize OwnSize::Of(const RectTransform& rect, int axis) {
    if (rect.AnchorMin()[axis] != rect.AnchorMax()[axis]) return {Kind::Stretched};
    const float size = rect.SizeDelta()[axis];
    const Handle<LayoutRecord> record = rect.GetComponent<LayoutRecord>();
    // A size delta still equal to the given one is layout's doing, so the remembered size counts:
    // a child of 80 stretched to 150 still answers 80. Set to 200 since, it answers 200.
    if (record && record->GivenSize_[axis] == size) return axis == 0 ? record->Width_ : record->Height_;
    return {record || size > 0 ? Kind::Fixed : Kind::Unset, size};
}

void LayoutRecord::Overwrite(RectTransform& rect, const RectTransform::State& state) {
    // Both sizes are read before the record is added or changed, because `Of` consults it.
    const OwnSize width = OwnSize::Of(rect, 0);
    const OwnSize height = OwnSize::Of(rect, 1);
    const Handle<LayoutRecord> record = rect.GetOrAddComponent<LayoutRecord>();
    record->Width_ = width;
    record->Height_ = height;
    record->GivenSize_ = state.SizeDelta;
    rect.SetState(state);
}

}  // namespace Velkor
