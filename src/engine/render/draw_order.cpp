#include "engine/render/draw_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/canvas_group.h"
#include "engine/render/rect_mask.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

enum class Role { None, Graphic, Canvas, Group, Mask };

Role FindRole(const Component& component) {
    if (dynamic_cast<const RectMask*>(&component)) return Role::Mask;
    if (dynamic_cast<const CanvasGroup*>(&component)) return Role::Group;
    if (dynamic_cast<const Canvas*>(&component)) return Role::Canvas;
    if (dynamic_cast<const Graphic*>(&component)) return Role::Graphic;
    return Role::None;
}

/// Remembered by class: the walk meets every component of every frame, and four casts each would be most of its cost.
/// A small table in front of the map answers most of them, since a screen is made of a few dozen classes.
Role RoleOf(const Component& component) {
    struct Recent {
        const std::type_info* Type = nullptr;
        Role Is = Role::None;
    };
    constexpr std::size_t RecentCount = 64;
    static std::array<Recent, RecentCount> recent;
    static std::unordered_map<const std::type_info*, Role> roles;

    const std::type_info* type = &typeid(component);
    Recent& slot = recent[std::hash<const std::type_info*>()(type) / alignof(std::max_align_t) % RecentCount];
    if (slot.Type == type) return slot.Is;
    const auto [entry, isNew] = roles.try_emplace(type, Role::None);
    if (isNew) entry->second = FindRole(component);
    slot = {type, entry->second};
    return entry->second;
}

Rect PixelBounds(const glm::mat3x2& toPixels, const Rect& rect) {
    const Vector2 centre = toPixels * Vector3(rect.Center(), 1);
    const Vector2 half = glm::max(rect.Size(), 0.f) / 2.f;
    const Vector2 reach = glm::abs(toPixels[0] * half.x) + glm::abs(toPixels[1] * half.y);
    return Rect::FromMinMax(centre - reach, centre + reach);
}

Rect ToRect(Vector4 bounds) {
    return Rect::FromMinMax({bounds.x, bounds.y}, {bounds.z, bounds.w});
}

class TreeWalk {
public:
    /// `camera` is null for the screen.
    TreeWalk(const Camera* camera, const Viewpoint& view)
        : Camera_(camera), Start_{.View = view, .Clip = Whole(view)} {}

    std::vector<DrawnGraphic> AllScenes() {
        for (const Ref<Scene>& scene : Stage::Current().Scenes()) {
            for (const Ref<GameObject>& root : scene->RootObjects()) Visit(*root, Start_);
        }
        return Sorted();
    }

    std::vector<DrawnGraphic> Subtree(GameObject& root) {
        Start_.IsUnderCanvas = true;
        Visit(root, Start_);
        return Sorted();
    }

private:
    /// What an object hands down to its children.
    struct Context {
        Viewpoint View;
        ClipArea Clip;
        Canvas* NearestCanvas = nullptr;
        bool IsUnderCanvas = false;
        int Layer = 0;
        int SortingOrder = 0;
        float Opacity = 1;
        bool BlocksRaycasts = true;
    };

    static ClipArea Whole(const Viewpoint& view) { return {.Bounds = {0, 0, view.PixelSize}}; }

    void Visit(GameObject& object, Context context) {
        if (!object.IsActiveSelf()) return;
        const RectMask* mask = nullptr;
        bool hasGraphic = false;
        for (const Ref<Component>& component : object.Components()) {
            const Role role = RoleOf(*component);
            if (role == Role::Canvas && !Enter(static_cast<Canvas&>(*component), context)) return;
            if (!component->IsEnabled()) continue;
            if (role == Role::Group) Enter(static_cast<const CanvasGroup&>(*component), context);
            if (role == Role::Mask) mask = static_cast<const RectMask*>(component.Get());
            hasGraphic |= role == Role::Graphic;
        }
        if (hasGraphic) AddGraphics(object, context);
        if (mask) Enter(*mask, context);
        for (const Ref<GameObject>& child : object.ChildObjects()) Visit(*child, context);
    }

    /// False when nothing under the canvas belongs in this picture.
    bool Enter(Canvas& canvas, Context& context) {
        if (!canvas.IsEnabled()) return false;
        const bool isRoot = !context.IsUnderCanvas;
        if (isRoot && canvas.OffscreenCamera().Get() != Camera_) return false;
        if (isRoot) context.View = canvas.View();
        if (isRoot || canvas.OverrideSorting()) {
            context.Layer = ++LastLayer_;
            context.SortingOrder = canvas.SortingOrder();
            context.Clip = Whole(context.View);
        }
        context.NearestCanvas = &canvas;
        context.IsUnderCanvas = true;
        return true;
    }

    static void Enter(const CanvasGroup& group, Context& context) {
        if (group.IgnoreParentGroups()) {
            context.Opacity = 1;
            context.BlocksRaycasts = true;
        }
        context.Opacity *= Clamp01(group.Alpha());
        context.BlocksRaycasts &= group.BlocksRaycasts();
    }

    static void Enter(const RectMask& mask, Context& context) {
        const glm::mat3x2 toPixels = context.View.ToPixels(mask.GetTransform()->LocalToWorld());
        const Rect area = PixelBounds(toPixels, mask.VisibleRect());
        const Vector4 bounds = glm::round(Vector4(area.Min(), area.Max()));
        Vector4& clip = context.Clip.Bounds;
        clip = {std::max(clip.x, bounds.x), std::max(clip.y, bounds.y), std::min(clip.z, bounds.z),
                std::min(clip.w, bounds.w)};

        const Vector4 radii = mask.CornerRadii() * glm::length(toPixels[0]);
        if (radii == Vector4(0)) return;
        context.Clip.RoundBounds = bounds;
        context.Clip.RoundRadii = {radii.x, radii.w, radii.y, radii.z};  // The order of RoundedBox in canvas.frag.
    }

    void AddGraphics(const GameObject& object, const Context& context) {
        for (const Ref<Component>& component : object.Components()) {
            if (!component->IsActiveAndEnabled() || RoleOf(*component) != Role::Graphic) continue;
            auto& graphic = static_cast<Graphic&>(*component);
            const int order = context.IsUnderCanvas ? context.SortingOrder : graphic.SortingOrder();
            Keys_.push_back({order, context.Layer, static_cast<int>(Found_.size())});
            Found_.push_back({.Source = &graphic,
                              .NearestCanvas = context.NearestCanvas,
                              .Where = {.ToPixels = context.View.ToPixels(graphic.MeshToWorld()),
                                        .LocalRect = object.GetTransform()->LocalRect(),
                                        .Clip = graphic.Maskable() ? context.Clip : Whole(context.View),
                                        .Opacity = context.Opacity},
                              .SortingOrder = order,
                              .BlocksRaycasts = context.BlocksRaycasts});
        }
    }

    std::vector<DrawnGraphic> Sorted() {
        if (std::ranges::is_sorted(Keys_)) return std::move(Found_);
        std::ranges::sort(Keys_);
        std::vector<DrawnGraphic> sorted;
        sorted.reserve(Found_.size());
        for (const SortKey& key : Keys_) sorted.push_back(Found_[key.Index]);
        return sorted;
    }

    struct SortKey {
        int SortingOrder;
        int Layer;
        int Index;

        auto operator<=>(const SortKey&) const = default;
    };

    const Camera* Camera_;
    Context Start_;
    int LastLayer_ = 0;
    std::vector<DrawnGraphic> Found_;
    std::vector<SortKey> Keys_;
};

}  // namespace

bool DrawnGraphic::Contains(Vector2 screenPoint) const {
    const glm::mat2 axes(Where.ToPixels[0], Where.ToPixels[1]);
    if (!ToRect(Where.Clip.Bounds).Contains(screenPoint) || !std::isnormal(glm::determinant(axes))) return false;
    return Where.LocalRect.Inset(Source->RaycastPadding)
        .Contains(glm::inverse(axes) * (screenPoint - Where.ToPixels[2]));
}

Rect DrawnGraphic::VisibleBounds() const {
    return PixelBounds(Where.ToPixels, Where.LocalRect).Intersection(ToRect(Where.Clip.Bounds));
}

std::vector<DrawnGraphic> ScreenDrawOrder() {
    return TreeWalk(nullptr, Viewpoint::Main()).AllScenes();
}

std::vector<DrawnGraphic> CameraDrawOrder(const Camera& camera) {
    return TreeWalk(&camera, camera.View()).AllScenes();
}

std::vector<DrawnGraphic> SubtreeDrawOrder(GameObject& root, const Viewpoint& view) {
    return TreeWalk(nullptr, view).Subtree(root);
}

}  // namespace Velkor
