/*
 * Passes requests for layout and measures on to the current `LayoutSystem`, and has controllers
 * ask for layout when their fields, parent, enabled state or size change.
 */
#include "engine/layout/layout.h"

#include "base/field_table.h"
#include "engine/layout/layout_system.h"

namespace Velkor {

FIELD_TABLE(LayoutController, (Component));

void Layout::MarkDirty(const AnyObject& object) {
    // Null and inactive objects are skipped here, so the component callbacks below need no check
    // of their own.
    if (object && object->IsActiveInHierarchy()) LayoutSystem::Current().MarkDirty(*object->GetObject());
}

void Layout::RebuildNow(const AnyObject& object) {
    MarkDirty(object);
    LayoutSystem::Current().Rebuild(object->GetObject());
}

void Layout::RebuildAllNow() {
    LayoutSystem::Current().Rebuild(nullptr);
}

LayoutSizes Layout::Measure(const AnyObject& object, int axis) {
    // Sizes kept from an earlier measure may no longer hold, so they are dropped before asking.
    LayoutSystem::Current().ForgetMeasures();
    return LayoutSystem::Current().MeasureFit(*object->GetObject(), axis);
}

LayoutSizes Layout::MeasureContent(const AnyObject& object, int axis) {
    LayoutSystem::Current().ForgetMeasures();
    return LayoutSystem::Current().MeasureContent(*object->GetObject(), axis);
}

float Layout::PreferredWidth(const AnyObject& object) {
    return Measure(object, 0).Preferred;
}

float Layout::PreferredHeight(const AnyObject& object) {
    return Measure(object, 1).Preferred;
}

void LayoutController::MarkDirty() {
    Layout::MarkDirty(this);
}

bool LayoutController::FitsArrangement() const {
    return GetTransform()->Size() == ArrangedSize_;
}

void LayoutController::OnFieldsChanged() {
    MarkDirty();
}
void LayoutController::OnEnable() {
    MarkDirty();
}
void LayoutController::OnDisable() {
    MarkDirty();
}
void LayoutController::OnParentChanged() {
    MarkDirty();
}

void LayoutController::OnRectResized() {
    // A resize that ends at the size last arranged for needs no new arrangement, so only a
    // different size is reported.
    if (!FitsArrangement()) LayoutSystem::Current().MarkResized(*this);
}

}  // namespace Velkor
