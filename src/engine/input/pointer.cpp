#include "engine/input/pointer.h"

#include <cmath>

#include "base/field_table.h"
#include "engine/render/draw_order.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace Velkor {

FIELD_TABLE(KeepSelection, (Component));

Vector2 PointerEvent::LocalPoint(const AnyObject& object) const {
    return ScreenToLocal(object, Position);
}

int PointerEvent::DragAxis() const {
    const Vector2 moved = Position - PressPosition;
    return std::abs(moved.x) > std::abs(moved.y) ? 0 : 1;
}

namespace {

bool IsOnScreen(Vector2 screenPoint) {
    return Rect::FromMinMax(Vector2(0), Screen::Current().Size()).Contains(screenPoint);
}

Handle<GameObject> TopmostAt(const std::vector<DrawnGraphic>& graphics, Vector2 screenPoint) {
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
        if (graphic->StopsPointer() && graphic->Contains(screenPoint)) return graphic->Source->GetObject();
    }
    return nullptr;
}

}  // namespace

Handle<GameObject> HitTest(Vector2 screenPoint) {
    return IsOnScreen(screenPoint) ? TopmostAt(ScreenDrawOrder(), screenPoint) : nullptr;
}

HitTester::HitTester() = default;
HitTester::~HitTester() = default;

Handle<GameObject> HitTester::HitTest(Vector2 screenPoint) {
    if (!IsOnScreen(screenPoint)) return nullptr;
    // The input of a frame comes before anything in it moves, so the last frame drawn has most often walked the tree as
    // it stands.
    if (const std::vector<DrawnGraphic>* drawn = Renderer::Current().LatestDrawOrder())
        return TopmostAt(*drawn, screenPoint);
    // The graphics are those of the tree as it stands while the revision does: none of them has gone since.
    if (Revision_ != Stage::PlacementRevision()) {
        Graphics_ = ScreenDrawOrder();
        Revision_ = Stage::PlacementRevision();
    }
    return TopmostAt(Graphics_, screenPoint);
}

}  // namespace Velkor
