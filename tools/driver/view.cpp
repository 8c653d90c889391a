/*
 * Records what can be seen on the screen and answers the driver's questions about it. The
 * constructor goes through the drawn graphics once and stores seen bounds for each graphic's
 * object and all its parents. Searches, listings and pointer positions then rely on that map, so a
 * View describes the moment it was built and should not outlive the objects it points to. Since
 * parents of a seen object are always in the map, tree walks can stop at the first object that is
 * not.
 */
#include "driver/view.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "base/rounding.h"
#include "engine/controls/button.h"
#include "engine/controls/slider.h"
#include "engine/controls/text_field.h"
#include "engine/controls/toggle.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_order.h"
#include "engine/scene/stage.h"
#include "engine/text/text_label.h"
#include "quillo/engine/general/button_controller.h"

namespace Velkor::Drive {
namespace {

constexpr float FaintestOpacity = 0.01f;

// The smaller scale is the one at which the whole reference area fits: scales of 2 and 1.5 give
// 1.5.
float PixelsPerUnit() {
    const Vector2 scales = Vector2(Screen::Current().Size()) / Vector2(Screen::ReferenceSize);
    return std::min(scales.x, scales.y);
}

/// A label shows where its letters are, which need not be inside its rectangle.
Rect SeenBounds(const DrawnGraphic& graphic) {
    const auto* label = dynamic_cast<const TextLabel*>(graphic.Source);
    // A graphic that is clear itself still counts if it stops the pointer, as a hit area does, but
    // a clear label never does. The opacity it is drawn with hides either kind.
    const bool isClear = graphic.Source->Alpha() < FaintestOpacity && (label || !graphic.StopsPointer());
    if (isClear || graphic.Where.Opacity < FaintestOpacity) return {};
    if (!label) return graphic.VisibleBounds();
    // Only the rectangle is swapped in a copy, so the letters go through the same placement and
    // clipping as the graphic.
    DrawnGraphic letters = graphic;
    letters.Where.LocalRect = label->TextBounds();
    return letters.VisibleBounds();
}

// The leading space lets Tree append the result directly, and an object without a control adds
// nothing.
std::string DescribeControl(const GameObject& object) {
    const Handle<Selectable> control = object.GetComponent<Selectable>();
    if (!control) return "";
    std::string text = control->TypeName();
    if (const auto toggle = control.As<Toggle>()) text += toggle->IsOn() ? " on" : " off";
    if (const auto slider = control.As<Slider>()) text += fmt::format(" {:.2f}", slider->Value());
    if (const auto field = control.As<TextField>(); field && field->IsFocused()) text += " focused";
    if (!control->IsEnabled() || !control->IsInteractable()) text += " disabled";
    return fmt::format(" <{}>", text);
}

}  // namespace

// Callers change the one shared set through this reference, and LeadsNowhere reads it anew on each
// call.
std::set<std::string>& ScenesApart() {
    static std::set<std::string> scenes;
    return scenes;
}

bool LeadsNowhere(const GameObject& object) {
    const Handle<Scene> scene = object.GetScene();
    if (!scene || ScenesApart().contains(scene->Name)) return false;
    const Handle<Button> button = object.GetComponent<Button>();
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    const auto controller = object.GetComponent<Quillo::Engine::ButtonController>();
    // Where there is a controller it alone decides, whatever OnClick holds.
    return controller ? !controller->HasAction() : button->OnClick.IsEmpty();
}

View::View() {
    for (const DrawnGraphic& graphic : ScreenDrawOrder()) {
        const Rect bounds = SeenBounds(graphic);
        if (bounds.IsEmpty()) continue;
        for (const GameObject* object = graphic.Source->GetObject(); object; object = object->ParentObject()) {
            // The first graphic creates the entry and later ones widen it: children seen at x 0 to
            // 10 and 20 to 30 give their parent 0 to 30.
            Rect& seen = Seen_.try_emplace(object, bounds).first->second;
            seen = seen.Union(bounds);
        }
    }
}

Vector2 View::ToPixels(Vector2 scriptPoint) {
    const Vector2 point = scriptPoint * PixelsPerUnit();
    // Pixels count upwards from the bottom. At 2 pixels per unit and a height of 1000, script
    // point (10, 20) becomes (20, 960), and ToScript reverses this.
    return {point.x, static_cast<float>(Screen::Current().Height()) - point.y};
}

Vector2 View::ToScript(Vector2 pixelPoint) {
    return Vector2(pixelPoint.x, static_cast<float>(Screen::Current().Height()) - pixelPoint.y) / PixelsPerUnit();
}

std::vector<GameObject*> View::Find(const Target& target) const {
    return Lists::Where(target.Matches(), [this](const GameObject* object) { return Seen_.contains(object); });
}

std::vector<GameObject*> View::Visible() const {
    std::vector<GameObject*> visible;
    for (const Ref<Scene>& scene : Stage::Current().Scenes()) {
        for (const Ref<GameObject>& root : scene->RootObjects()) Collect(*root, visible);
    }
    return visible;
}

std::vector<Vector2> View::PointsOn(const GameObject& object) const {
    // The object must be visible in this View, or at() throws.
    const Rect seen = Seen_.at(&object);
    const Rect own = seen.Intersection(ScreenBounds(object.GetObject()));
    // Seen children may lie wholly outside the object's own rectangle; then their bounds are used
    // instead.
    const Rect area = own.IsEmpty() ? seen : own;
    std::vector<Vector2> points;
    // The centre comes first, then the left and right of the middle row, then the rows near the
    // top and the bottom.
    for (const float y : {0.5f, 0.9f, 0.1f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) points.push_back(area.Min() + area.Size() * Vector2(x, y));
    }
    return points;
}

std::vector<std::string> View::ButtonsLeadingNowhere() const {
    std::vector<std::string> paths;
    for (const auto& [object, seen] : Seen_) {
        if (!LeadsNowhere(*object)) continue;
        const bool reached = Lists::Any(PointsOn(*object), [object](Vector2 point) {
            // A hit on a child counts as reaching the button; one on something covering it does
            // not.
            const Handle<GameObject> hit = HitTest(point);
            return hit && hit->IsInside(object->GetObject());
        });
        if (reached) paths.push_back(object->HierarchyPath());
    }
    // The map has no stable order, so sorting keeps the result the same between runs.
    std::ranges::sort(paths);
    return paths;
}

void View::Collect(GameObject& object, std::vector<GameObject*>& visible) const {
    if (!Seen_.contains(&object)) return;
    visible.push_back(&object);
    for (const Ref<GameObject>& child : object.ChildObjects()) Collect(*child, visible);
}

std::string View::Tree() const {
    std::string text;
    for (const Ref<Scene>& scene : Stage::Current().Scenes()) {
        std::string objects;
        for (const Ref<GameObject>& root : scene->RootObjects()) objects += Tree(*root, 1);
        if (!objects.empty()) text += fmt::format("scene {}\n{}", scene->Name, objects);
    }
    return text;
}

std::string View::Tree(const GameObject& root, int depth) const {
    if (!Seen_.contains(&root)) return "";
    const Rect bounds = ScreenBounds(root.GetObject());
    // The top left corner has the largest y in pixels and the smallest in script units.
    const Vector2 corner = ToScript({bounds.X, bounds.YMax()});
    const Vector2 size = bounds.Size() / PixelsPerUnit();
    const std::string shown = TextOf(root);
    // The depth is the width of an empty field, so it indents by that many spaces. A line may
    // read: Close 10,20 30x40 "OK".
    std::string text = fmt::format("{:{}}{} {},{} {}x{}{}{}\n", "", depth, root.Name(), RoundToInt(corner.x),
                                   RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y),
                                   shown.empty() ? "" : fmt::format(" \"{}\"", shown), DescribeControl(root));
    for (const Ref<GameObject>& child : root.ChildObjects()) text += Tree(*child, depth + 1);
    return text;
}

}  // namespace Velkor::Drive
