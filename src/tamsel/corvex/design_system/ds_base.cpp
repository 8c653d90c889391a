#include "tamsel/corvex/design_system/ds_base.h"

#include "base/field_table.h"
#include "tamsel/corvex/design_system/design_system_manager.h"

namespace Velkor::Tamsel::Corvex {

FIELD_TABLE(DsBase, (Component), DesignSystemManager);
FIELD_TABLE(DsImageBase, (Image), DesignSystemManager);

DsElement::DsElement() : DesignSystemManager(Corvex::DesignSystemManager::Default()) {}
DsElement::~DsElement() = default;

void DsElement::UpdateOnCreate() {
    if (DesignSystemManager && DesignSystemManager->UpdateOnAwake) CheckAndUpdate();
}

void DsImageBase::OnFieldsChanged() {
    Image::OnFieldsChanged();
    CheckAndUpdate();
}

void DsImageBase::OnCreate() {
    Image::OnCreate();
    UpdateOnCreate();
}

CornerColors::CornerColors(const DsColorComponent& reference)
    : BottomLeft(reference.GetBottomLeftColor()),
      TopLeft(reference.GetTopLeftColor()),
      TopRight(reference.GetTopRightColor()),
      BottomRight(reference.GetBottomRightColor()) {}

Color CornerColors::At(Vector2 point, const Rect& area) const {
    const float across = InverseLerp(area.X, area.XMax(), point.x);
    const float up = InverseLerp(area.Y, area.YMax(), point.y);
    return Lerp(Lerp(BottomLeft, BottomRight, across), Lerp(TopLeft, TopRight, across), up);
}

}  // namespace Velkor::Tamsel::Corvex
