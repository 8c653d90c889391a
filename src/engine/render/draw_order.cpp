#include "engine/render/draw_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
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
Role RoleOfClass(const Component& component) {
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

/// Kept on the component too, which answers without looking at its class at all.
Role RoleOf(const Component& component) {
    if (const unsigned char kept = component.DrawRole()) return static_cast<Role>(kept - 1);
    const Role role = RoleOfClass(component);
    component.KeepDrawRole(static_cast<unsigned char>(role) + 1);
    return role;
}

/// The roles that an object's components play, as a set, with a bit that tells it known.
constexpr unsigned char RolesKnown = 1;

unsigned char RoleBit(Role role) {
    return static_cast<unsigned char>(2u << static_cast<unsigned>(role));
}

/// Kept on the object.
unsigned char RolesOf(const GameObject& object) {
    if (const unsigned char kept = object.DrawRoles()) return kept;
    unsigned char roles = RolesKnown;
    for (const Ref<Component>& component : object.Components()) roles |= RoleBit(RoleOf(*component));
    object.KeepDrawRoles(roles);
    return roles;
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

    bool operator==(const Context&) const = default;
};

struct SortKey {
    int SortingOrder;
    int Layer;
    int Index;

    auto operator<=>(const SortKey&) const = default;
};

/// What a walk writes over what the last one left, by place, in the order of the places; a place that it names not
/// holds what it held. A screen at rest goes again only down to what moves, a few dozen of the hundreds of objects
/// that the last walk went into, and takes the rest where it lies rather than copy it.
template <class T>
struct Overwrites {
    std::vector<std::uint32_t> Places;
    std::vector<T> Values;
    /// The length of what it leaves.
    std::uint32_t Size = 0;

    void Clear() {
        Places.clear();
        Values.clear();
        Size = 0;
    }

    /// Where the value lies in Values.
    std::size_t Add(const T& value) {
        Places.push_back(Size++);
        Values.push_back(value);
        return Values.size() - 1;
    }

    /// What stays as it was, in the same places.
    void Keep(std::uint32_t count) { Size += count; }

    bool Changes(const std::vector<T>& over) const {
        if (Size != over.size()) return true;
        for (std::size_t i = 0; i < Places.size(); ++i) {
            if (!(Values[i] == over[Places[i]])) return true;
        }
        return false;
    }

    /// Leaves it with memory of `over`'s when it names every place, as a walk that keeps nothing does.
    void WriteOver(std::vector<T>& over) {
        if (Places.size() == Size) return std::swap(over, Values);
        over.resize(Size);
        for (std::size_t i = 0; i < Places.size(); ++i) over[Places[i]] = Values[i];
    }
};

}  // namespace

/// An object that a walk went into, in the order of the walk, so that those under it follow it.
struct KeptDrawOrder::Walk {
    /// What a walk that keeps it reads of each sibling comes first, and the context, read once for all of them, last.
    struct Entered {
        const GameObject* Object;
        /// One past the last object under it.
        std::uint32_t End;
        /// What it and those under it added, in Found.
        std::uint32_t FirstFound;
        std::uint32_t EndFound;
        /// The last layer before it, and after it.
        int LayerBefore;
        int LayerAfter;
        /// The root canvases on it and under it, in RootCanvases.
        std::uint32_t FirstRoot;
        std::uint32_t EndRoot;
        /// What its parent handed down, which is the same for all that it handed it to.
        Context In;
    };

    /// A root canvas that the walk met. Its view and camera come from outside the tree, so that what lies under it is
    /// kept only while they are as they were.
    struct RootCanvas {
        const Canvas* Source;
        /// Whether it is drawn in this picture, and then from where.
        bool Shows;
        Viewpoint View;
    };

    /// The time of LatestChange() when it was made.
    std::uint64_t Time = 0;
    std::vector<Entered> Objects;
    std::vector<RootCanvas> RootCanvases;
    /// In the order of the walk, before sorting, with the keys that sort them.
    std::vector<DrawnGraphic> Found;
    std::vector<SortKey> Keys;
    /// Room for sorting them.
    std::vector<SortKey> SortedKeys;
    /// Whether SortedKeys holds Keys sorted; then PlaceOf holds where each of Found lies in that order. Otherwise
    /// Found is in order as it is.
    bool HasSortedKeys = false;
    std::vector<std::uint32_t> PlaceOf;
    /// The list that the walk filled last, to tell whether a list handed to the next holds its order still.
    const DrawnGraphic* LeftIn = nullptr;
    std::size_t LeftSize = 0;
    int Walked = 0;
};

/// What a walk that keeps from the last one changes of it.
struct KeptDrawOrder::Changes {
    Overwrites<Walk::Entered> Objects;
    Overwrites<Walk::RootCanvas> RootCanvases;
    Overwrites<DrawnGraphic> Found;
    Overwrites<SortKey> Keys;
    /// The places in the order that the graphics written again take, with where each lies in Found.Values.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Rewritten;
};

namespace {

class TreeWalk {
public:
    /// `camera` is null for the screen.
    TreeWalk(const Camera* camera, const Viewpoint& view)
        : Camera_(camera), Start_{.View = view, .Clip = Whole(view)} {}

    std::vector<DrawnGraphic> AllScenes() {
        for (const Ref<Scene>& scene : Stage::Current().Scenes()) {
            for (const Ref<GameObject>& root : scene->RootObjects()) Visit(*root, Start_, nullptr, false, false);
        }
        if (std::ranges::is_sorted(Own_.Keys)) return std::move(Own_.Found);
        std::vector<DrawnGraphic> sorted;
        SortInto(Own_, sorted);
        return sorted;
    }

    /// Takes what `was` found wherever nothing changed since, and leaves this walk in it, by way of `changes`, whose
    /// memory it reuses. What it finds goes into `into`, whose memory it reuses too.
    /// With `order`, `into` may hold the order that `was` left in it, which is then only written where it changed.
    void AllScenes(KeptDrawOrder::Walk& was, KeptDrawOrder::Changes& changes, std::vector<DrawnGraphic>& into,
                   DrawOrderChanges* order) {
        Was_ = &was;
        Changes_ = &changes;
        const std::uint64_t time = GameObject::LatestChange();
        changes.Objects.Clear();
        changes.RootCanvases.Clear();
        changes.Found.Clear();
        changes.Keys.Clear();
        // The children that each object lists as having brought changes are those since the latest kept walk, which
        // must be the last one with `was`, and have nothing change while it went.
        KnowsChanges_ = was.Time == GameObject::KeptWalk();
        const Entered* next = was.Objects.data();
        const Entered* end = next + was.Objects.size();
        for (const Ref<Scene>& scene : Stage::Current().Scenes()) {
            for (const Ref<GameObject>& root : scene->RootObjects()) {
                const Entered* was = Find(next, end, *root);
                Visit(*root, Start_, was, false, was && was->In == Start_);
            }
        }
        // The sorting of the keys holds while they are as they were, as at rest.
        const bool keysChanged = changes.Keys.Changes(was.Keys);
        if (keysChanged) was.HasSortedKeys = false;
        const bool holdsOrder = !keysChanged && into.data() == was.LeftIn && into.size() == was.LeftSize &&
                                into.size() == changes.Found.Size;
        if (order && holdsOrder) Rewrite(was, changes, into, *order);
        changes.Objects.WriteOver(was.Objects);
        changes.RootCanvases.WriteOver(was.RootCanvases);
        changes.Found.WriteOver(was.Found);
        changes.Keys.WriteOver(was.Keys);
        was.Time = time;
        was.Walked = Walked_;
        if (!order || !holdsOrder) {
            if (order) {
                order->KnowsPlaces = false;
                order->Places.clear();
                std::swap(into, order->Before);
            }
            SortInto(was, into);
        }
        was.LeftIn = into.data();
        was.LeftSize = into.size();
        GameObject::NoteKeptWalk();
    }

private:
    using Entered = KeptDrawOrder::Walk::Entered;
    using RootCanvas = KeptDrawOrder::Walk::RootCanvas;

    static ClipArea Whole(const Viewpoint& view) { return {.Bounds = {0, 0, view.PixelSize}}; }

    // How much this walk has found so far. Only a walk that keeps from the last one records the objects and the root
    // canvases.
    std::uint32_t ObjectCount() const { return Changes_->Objects.Size; }
    std::uint32_t RootCount() const { return Changes_->RootCanvases.Size; }
    std::uint32_t FoundCount() const {
        return Was_ ? Changes_->Found.Size : static_cast<std::uint32_t>(Own_.Found.size());
    }

    void AddFound(const DrawnGraphic& graphic, const SortKey& key) {
        if (Was_) {
            Changes_->Keys.Add(key);
            Changes_->Found.Add(graphic);
            return;
        }
        Own_.Keys.push_back(key);
        Own_.Found.push_back(graphic);
    }

    /// The entry of `object` among siblings that begin at `next`, which then moves past it; null when the last walk did
    /// not go into it. Siblings are mostly met in the same order.
    const Entered* Find(const Entered*& next, const Entered* end, const GameObject& object) const {
        if (!Was_) return nullptr;
        for (const Entered* each = next; each < end; each = Was_->Objects.data() + each->End) {
            if (each->Object != &object) continue;
            next = Was_->Objects.data() + each->End;
            return each;
        }
        return nullptr;
    }

    /// `was` is what the last walk found of the object, if it went into it. `changedAbove` tells that an object above
    /// has changed since, which may have moved everything under it, and `inHolds` that `context` is what the last walk
    /// handed down to it.
    void Visit(GameObject& object, const Context& context, const Entered* was, bool changedAbove, bool inHolds) {
        if (was && !changedAbove && inHolds && object.ChangedWithin() <= Was_->Time && RootCanvasesHold(*was)) {
            return Keep(*was);
        }
        if (!object.ActiveSelf()) return;
        std::size_t entered = 0;
        if (Was_) {
            ++Walked_;
            changedAbove |= !was || object.ChangedItself() > Was_->Time;
            object.KeepWalkPlace(ObjectCount());
            entered = Changes_->Objects.Add({.Object = &object,
                                             .FirstFound = FoundCount(),
                                             .LayerBefore = LastLayer_,
                                             .FirstRoot = RootCount(),
                                             .In = context});
        }
        Enter(object, context, was, changedAbove);
        if (!Was_) return;
        Entered& each = Changes_->Objects.Values[entered];
        each.End = ObjectCount();
        each.EndFound = FoundCount();
        each.LayerAfter = LastLayer_;
        each.EndRoot = RootCount();
    }

    /// Whether the root canvases that the last walk met on the object and under it show as they did.
    bool RootCanvasesHold(const Entered& was) const { return RootCanvasesHold(was.FirstRoot, was.EndRoot); }
    /// The same of those that the last walk met from `firstRoot` up to `endRoot`.
    bool RootCanvasesHold(std::uint32_t firstRoot, std::uint32_t endRoot) const {
        for (std::uint32_t i = firstRoot; i < endRoot; ++i) {
            const RootCanvas& root = Was_->RootCanvases[i];
            const bool shows = root.Source->RootOffscreenCamera().Get() == Camera_;
            if (shows != root.Shows || (shows && root.Source->RootView() != root.View)) return false;
        }
        return true;
    }

    /// What the object and those under it add.
    void Enter(GameObject& object, Context context, const Entered* was, bool changedAbove) {
        const RectMask* mask = nullptr;
        bool hasGraphic = false;
        // Most objects only hold and place others.
        if ((RolesOf(object) & ~(RolesKnown | RoleBit(Role::None))) != 0) {
            for (const Ref<Component>& component : object.Components()) {
                const Role role = RoleOf(*component);
                if (role == Role::Canvas && !Enter(static_cast<Canvas&>(*component), context)) return;
                if (!component->IsEnabled()) continue;
                if (role == Role::Group) Enter(static_cast<const CanvasGroup&>(*component), context);
                if (role == Role::Mask) mask = static_cast<const RectMask*>(component.Get());
                hasGraphic |= role == Role::Graphic;
            }
        }
        if (hasGraphic) AddGraphics(object, context);
        if (mask) Enter(*mask, context);
        if (was && !changedAbove && KnowsChanges_ && VisitChangedChildren(object, context, *was)) return;
        const Entered* next = was ? was + 1 : nullptr;
        const Entered* end = was ? Was_->Objects.data() + was->End : nullptr;
        // The last walk handed all the children that it went into the same context, so one of them tells for all.
        std::optional<bool> inHolds;
        for (const Ref<GameObject>& child : object.ChildObjects()) {
            // An inactive object adds nothing, whatever the last walk found of it, and is not looked for among them.
            if (!child->ActiveSelf()) continue;
            const Entered* found = was ? Find(next, end, *child) : nullptr;
            if (found && !inHolds) inHolds = found->In == context;
            Visit(*child, context, found, changedAbove, inHolds.value_or(false));
        }
    }

    /// Goes again only into the children of an object entered again that brought changes since the last walk, and
    /// takes the runs of siblings between them whole, reading only the first entry of each: a screen at rest has a
    /// few things move under parents of many children that stay. False, having added nothing, where the object does
    /// not know them all, or where one of them was not entered by the last walk, whose place then is not known.
    bool VisitChangedChildren(const GameObject& object, const Context& context, const Entered& was) {
        struct Changed {
            const Entered* Entry;
            GameObject* Object;
        };
        if (!object.KnowsChangedChildren()) return false;
        const Entered* const first = &was + 1;
        const Entered* const end = Was_->Objects.data() + was.End;
        const std::span<GameObject* const> changed = object.ChangedChildren();
        std::array<Changed, 3> entries{};
        if (changed.size() > entries.size()) return false;
        for (std::size_t i = 0; i < changed.size(); ++i) {
            const std::uint32_t place = changed[i]->WalkPlace();
            const Entered* entry = place < Was_->Objects.size() ? Was_->Objects.data() + place : nullptr;
            // Its place may have been left by another walk, or have moved since.
            if (!entry || entry < first || entry >= end || entry->Object != changed[i]) return false;
            entries[i] = {entry, changed[i]};
        }
        // All that the last walk went into, it handed the same context.
        if (first == end || !(first->In == context)) return false;
        const auto listed = std::span(entries).first(changed.size());
        std::ranges::sort(listed, {}, &Changed::Entry);
        // Only the root canvases of the runs taken whole must show as they did. Those under a listed child are its own
        // visit's to weigh, and may be gone with what changed there.
        std::uint32_t keptRoot = first->FirstRoot;
        for (const auto& [entry, child] : listed) {
            if (!RootCanvasesHold(keptRoot, entry->FirstRoot)) return false;
            keptRoot = entry->EndRoot;
        }
        if (!RootCanvasesHold(keptRoot, was.EndRoot)) return false;
        const Entered* from = first;
        for (const auto& [entry, child] : listed) {
            if (from < entry) Keep(*from, *entry);
            Visit(*child, context, entry, false, true);
            from = Was_->Objects.data() + entry->End;
        }
        if (from < end) Keep(*from, was.End, was.EndFound, was.EndRoot, was.LayerAfter);
        return true;
    }

    /// Takes what the last walk found of an object and of all under it.
    void Keep(const Entered& was) { Keep(was, was.End, was.EndFound, was.EndRoot, was.LayerAfter); }
    /// Of siblings from `first` up to the one of `next`.
    void Keep(const Entered& first, const Entered& next) {
        Keep(first, static_cast<std::uint32_t>(&next - Was_->Objects.data()), next.FirstFound, next.FirstRoot,
             next.LayerBefore);
    }
    /// Of the objects from `was` up to the place `end`, that added what lies up to `endFound` and `endRoot`, and left
    /// the layer count at `layerAfter`.
    void Keep(const Entered& was, std::uint32_t end, std::uint32_t endFound, std::uint32_t endRoot, int layerAfter) {
        const int layerShift = LastLayer_ - was.LayerBefore;
        // Only the layers begun under it move; those handed down from above it stay.
        const auto shifted = [&](int layer) { return layer > was.LayerBefore ? layer + layerShift : layer; };
        const auto firstIndex = static_cast<std::uint32_t>(&was - Was_->Objects.data());
        const auto objectShift = static_cast<std::int64_t>(ObjectCount()) - firstIndex;
        const auto foundShift = static_cast<std::int64_t>(FoundCount()) - was.FirstFound;
        const auto rootShift = static_cast<std::int64_t>(RootCount()) - was.FirstRoot;
        LastLayer_ += layerAfter - was.LayerBefore;
        KeptDrawOrder::Changes& changes = *Changes_;
        if (layerShift == 0 && objectShift == 0 && foundShift == 0 && rootShift == 0) {
            // Where nothing before it changed, as at rest, it stays where it is.
            changes.Objects.Keep(end - firstIndex);
            changes.RootCanvases.Keep(endRoot - was.FirstRoot);
            changes.Found.Keep(endFound - was.FirstFound);
            changes.Keys.Keep(endFound - was.FirstFound);
            return;
        }
        for (std::uint32_t i = was.FirstRoot; i < endRoot; ++i) changes.RootCanvases.Add(Was_->RootCanvases[i]);
        for (std::uint32_t i = firstIndex; i < end; ++i) {
            Entered kept = Was_->Objects[i];
            kept.In.Layer = shifted(kept.In.Layer);
            kept.End = static_cast<std::uint32_t>(kept.End + objectShift);
            kept.FirstFound = static_cast<std::uint32_t>(kept.FirstFound + foundShift);
            kept.EndFound = static_cast<std::uint32_t>(kept.EndFound + foundShift);
            kept.FirstRoot = static_cast<std::uint32_t>(kept.FirstRoot + rootShift);
            kept.EndRoot = static_cast<std::uint32_t>(kept.EndRoot + rootShift);
            // The counts before and after each of them lie from the kept one's count before on, which moves too.
            kept.LayerBefore += layerShift;
            kept.LayerAfter += layerShift;
            changes.Objects.Add(kept);
        }
        for (std::uint32_t i = was.FirstFound; i < endFound; ++i) {
            const SortKey& key = Was_->Keys[i];
            AddFound(Was_->Found[i], {key.SortingOrder, shifted(key.Layer), static_cast<int>(FoundCount())});
        }
    }

    /// False when nothing under the canvas belongs in this picture.
    bool Enter(Canvas& canvas, Context& context) {
        if (!canvas.IsEnabled()) return false;
        const bool isRoot = !context.IsUnderCanvas;
        if (isRoot) {
            // Nothing above it in the walk holds a canvas, so it is its own root.
            const bool shows = canvas.RootOffscreenCamera().Get() == Camera_;
            if (shows) context.View = canvas.RootView();
            if (Was_) Changes_->RootCanvases.Add({.Source = &canvas, .Shows = shows, .View = context.View});
            if (!shows) return false;
        }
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
        Vector4 bounds = glm::round(Vector4(area.Min(), area.Max()));
        Vector4& clip = context.Clip.Bounds;
        // An axis that it leaves alone keeps the bounds from above, on the screen's axes, as the mask stays upright.
        for (const int axis : {0, 1}) {
            if (Includes(mask.Clips(), axis)) continue;
            bounds[axis] = clip[axis];
            bounds[axis + 2] = clip[axis + 2];
        }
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
            AddFound({.Source = &graphic,
                      .NearestCanvas = context.NearestCanvas,
                      .Where = {.ToPixels = context.View.ToPixels(graphic.MeshToWorld()),
                                .LocalRect = object.GetTransform()->LocalRect(),
                                .Clip = graphic.Maskable() ? context.Clip : Whole(context.View),
                                .Opacity = context.Opacity},
                      .SortingOrder = order,
                      .BlocksRaycasts = context.BlocksRaycasts},
                     {order, context.Layer, static_cast<int>(FoundCount())});
        }
    }

    /// Writes into the order that the last walk left, sorted as this one is, the graphics that this one found anew and
    /// that differ from those in their places, and tells `order` which they were.
    static void Rewrite(const KeptDrawOrder::Walk& was, KeptDrawOrder::Changes& changes,
                        std::vector<DrawnGraphic>& into, DrawOrderChanges& order) {
        const Overwrites<DrawnGraphic>& found = changes.Found;
        auto& rewritten = changes.Rewritten;
        rewritten.clear();
        for (std::size_t i = 0; i < found.Places.size(); ++i) {
            const std::uint32_t place = was.HasSortedKeys ? was.PlaceOf[found.Places[i]] : found.Places[i];
            if (!(into[place] == found.Values[i])) rewritten.emplace_back(place, static_cast<std::uint32_t>(i));
        }
        std::ranges::sort(rewritten);
        order.KnowsPlaces = true;
        order.Places.clear();
        order.Before.clear();
        for (const auto& [place, value] : rewritten) {
            order.Places.push_back(place);
            order.Before.push_back(into[place]);
            into[place] = found.Values[value];
        }
    }

    /// Leaves the order of the walk as it was, for the next walk to keep from. A walk that found what the last one
    /// found, in the same order, as at rest, sorts it as that one did.
    static void SortInto(KeptDrawOrder::Walk& walk, std::vector<DrawnGraphic>& sorted) {
        const std::vector<DrawnGraphic>& found = walk.Found;
        sorted.clear();
        if (!walk.HasSortedKeys) {
            if (std::ranges::is_sorted(walk.Keys)) {
                sorted.insert(sorted.end(), found.begin(), found.end());
                return;
            }
            walk.SortedKeys = walk.Keys;
            std::ranges::sort(walk.SortedKeys);
            walk.HasSortedKeys = true;
            walk.PlaceOf.resize(walk.SortedKeys.size());
            for (std::size_t place = 0; place < walk.SortedKeys.size(); ++place)
                walk.PlaceOf[walk.SortedKeys[place].Index] = static_cast<std::uint32_t>(place);
        }
        sorted.reserve(found.size());
        for (const SortKey& key : walk.SortedKeys) sorted.push_back(found[key.Index]);
    }

    const Camera* Camera_;
    Context Start_;
    int LastLayer_ = 0;
    int Walked_ = 0;
    /// Whether the children that objects list as having brought changes are those since the walk before.
    bool KnowsChanges_ = false;
    /// The walk before, when this one keeps what it can of it, and what this one changes of it.
    const KeptDrawOrder::Walk* Was_ = nullptr;
    KeptDrawOrder::Changes* Changes_ = nullptr;
    /// What a walk that keeps nothing finds.
    KeptDrawOrder::Walk Own_;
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

KeptDrawOrder::KeptDrawOrder() : Walk_(std::make_unique<Walk>()), Changes_(std::make_unique<Changes>()) {}
KeptDrawOrder::~KeptDrawOrder() = default;

int KeptDrawOrder::ObjectsWalked() const {
    return Walk_->Walked;
}

void ScreenDrawOrder(KeptDrawOrder& kept, std::vector<DrawnGraphic>& into) {
    TreeWalk(nullptr, Viewpoint::Main()).AllScenes(*kept.Walk_, *kept.Changes_, into, nullptr);
}

void ScreenDrawOrder(KeptDrawOrder& kept, std::vector<DrawnGraphic>& into, DrawOrderChanges& changes) {
    TreeWalk(nullptr, Viewpoint::Main()).AllScenes(*kept.Walk_, *kept.Changes_, into, &changes);
}

std::vector<DrawnGraphic> ScreenDrawOrder(KeptDrawOrder& kept) {
    std::vector<DrawnGraphic> found;
    ScreenDrawOrder(kept, found);
    return found;
}

std::vector<DrawnGraphic> CameraDrawOrder(const Camera& camera) {
    return TreeWalk(&camera, camera.View()).AllScenes();
}

}  // namespace Velkor
