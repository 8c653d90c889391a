#include "engine/input/pointer.h"

#include <cmath>

#include "base/field_table.h"
#include "engine/render/draw_order.h"

namespace Velkor {

FIELD_TABLE(KeepSelection, (Component));

Vector2 PointerEvent::LocalPoint(const AnyObject& object) const {
    return ScreenToLocal(object, Position);
}

int PointerEvent::DragAxis() const {
    const Vector2 moved = Position - PressPosition;
    return std::abs(moved.x) > std::abs(moved.y) ? 0 : 1;
}

Handle<GameObject> HitTest(Vector2 screenPoint) {
    if (!Rect::FromMinMax(Vector2(0), Screen::Current().Size()).Contains(screenPoint)) return nullptr;
    const std::vector<DrawnGraphic> graphics = ScreenDrawOrder();
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
        if (graphic->StopsPointer() && graphic->Contains(screenPoint)) return graphic->Source->GetObject();
    }
    return nullptr;
}

}  // namespace Velkor
