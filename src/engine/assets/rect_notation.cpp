/*
 * Applies a rect map to the state of a transform, one axis at a time. ReadAxis condenses the keys
 * into an AxisRequest, and PlaceAxis then either stretches the axis between its anchors or pins it
 * to one place. What the map leaves out is mostly taken from the current state. Explicit anchors,
 * pivot, position, scale and angles follow, so they override what the axes worked out.
 */
#include "engine/assets/rect_notation.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/asset_reader.h"

namespace Velkor {
namespace {

using State = RectTransform::State;
using Number = std::optional<float>;

// Fractions along an axis of the parent. The vertical axis runs upwards, so bottom is Start and
// top is End.
constexpr float Start = 0;
constexpr float Middle = 0.5f;
constexpr float End = 1;

// A key has to be listed here to be accepted, and the fault for an unknown key prints the list in
// this order.
constexpr std::array<std::string_view, 19> Keys{
    "anchor", "size", "w", "h",     "left",  "right",      "top",        "bottom", "margin", "pos",
    "x",      "y",    "z", "pivot", "scale", "anchor_min", "anchor_max", "angle",  "angles"};

struct NamedAnchor {
    std::string_view Name;
    std::array<Number, 2> Place;
};

// An absent number means that the name says nothing of that axis, as top does of the horizontal
// one.
constexpr std::array<NamedAnchor, 9> Anchors{{{"center", {Middle, Middle}},
                                              {"top", {std::nullopt, End}},
                                              {"bottom", {std::nullopt, Start}},
                                              {"left", {Start, std::nullopt}},
                                              {"right", {End, std::nullopt}},
                                              {"top_left", {Start, End}},
                                              {"top_right", {End, End}},
                                              {"bottom_left", {Start, Start}},
                                              {"bottom_right", {End, Start}}}};

/// What a `rect:` map says of one axis.
struct AxisRequest {
    Number Size;
    Number FromStart;
    Number FromEnd;
    Number Margin;
    Number Anchor;
    /// An anchor was given for the other axis alone.
    bool CentersIfPinned = false;
    bool Fills = false;
};

template <class T>
std::optional<T> Optional(const AssetNode& rect, std::string_view key, T value = {}) {
    // The value passed in is what Read starts from; without the key the result is absent and the
    // caller keeps its own.
    const AssetNode* node = rect.Find(key);
    if (!node) return std::nullopt;
    AssetReader().Read(*node, value);
    return value;
}

Number AxisOf(const AssetNode& rect, std::string_view key, int axis) {
    const auto vector = Optional<Vector2>(rect, key);
    return vector ? Number((*vector)[axis]) : std::nullopt;
}

void ReadAnchor(const AssetNode& anchor, int axis, AxisRequest& request) {
    if (anchor.IsList()) {
        Vector2 place{};
        AssetReader().Read(anchor, place);
        request.Anchor = place[axis];
    } else if (anchor.Text() == "fill") {
        request.Fills = true;
    } else {
        const auto named = std::ranges::find(Anchors, anchor.Text(), &NamedAnchor::Name);
        if (named == Anchors.end()) anchor.Fail("an anchor is fill, center, top, bottom_left (and so on) or [x, y]");
        request.Anchor = named->Place[axis];
        // So anchor: top puts the vertical axis at 1 and centers the horizontal one, unless that
        // has an edge of its own or stays stretched.
        request.CentersIfPinned = true;
    }
}

AxisRequest ReadAxis(const AssetNode& rect, int axis) {
    AxisRequest request;
    request.FromStart = Optional<float>(rect, axis == 0 ? "left" : "bottom");
    request.FromEnd = Optional<float>(rect, axis == 0 ? "right" : "top");
    request.Margin = AxisOf(rect, "margin", axis);
    request.Size = AxisOf(rect, "size", axis);
    if (const AssetNode* anchor = rect.Find("anchor")) ReadAnchor(*anchor, axis, request);
    if (const AssetNode* size = rect.Find(axis == 0 ? "w" : "h")) {
        // Overrides both size and anchor: fill for this axis. With anchor: fill and h: 40, the
        // height is pinned at 40 while the width still fills.
        request.Fills = size->Text() == "fill";
        request.Size = request.Fills ? std::nullopt : Number(size->Number());
    }
    // Two edges already fix the length, so left and right together with w: 50 fail below.
    if (request.FromStart && request.FromEnd) request.Fills = true;
    if (request.Fills && request.Size) rect.Fail("an axis cannot have a size and also stretch between both its edges");
    return request;
}

/// Where the request pins the axis; absent when it names no place.
Number PlaceOf(const AxisRequest& request, bool isStretched) {
    if (request.Anchor) return request.Anchor;
    if (request.FromStart) return Start;
    if (request.FromEnd) return End;
    return isStretched || request.CentersIfPinned ? Number(Middle) : std::nullopt;
}

void Stretch(const AxisRequest& request, int axis, State& state) {
    // Clears the old insets, so that edges the request does not mention end at 0.
    if (request.Fills) {
        state.AnchorMin[axis] = Start;
        state.AnchorMax[axis] = End;
        state.SizeDelta[axis] = state.Position[axis] = 0;
    }
    // Turns position and size into insets from both edges. With pivot 0.5, position 5 and size
    // delta -30, they are 20 and 10. A new end inset of 30 gives size delta -50 and position -5,
    // and the start inset is still 20.
    const float oldStart = state.Position[axis] - state.SizeDelta[axis] * state.Pivot[axis];
    const float oldEnd = -(oldStart + state.SizeDelta[axis]);
    const float fromStart = request.FromStart.value_or(request.Margin.value_or(oldStart));
    const float fromEnd = request.FromEnd.value_or(request.Margin.value_or(oldEnd));
    state.SizeDelta[axis] = -fromStart - fromEnd;
    state.Position[axis] = fromStart + state.SizeDelta[axis] * state.Pivot[axis];
}

void Pin(const AxisRequest& request, Number place, int axis, State& state) {
    const bool wasStretched = state.AnchorMin[axis] != state.AnchorMax[axis];
    // On a stretched axis the size delta is a difference from the parent's length, not a length,
    // so it is not carried over.
    state.SizeDelta[axis] = request.Size.value_or(wasStretched ? 0 : state.SizeDelta[axis]);
    if (!place) return;
    // The pivot moves along with the anchor, so the rectangle lies flush with its edge at position
    // 0.
    state.AnchorMin[axis] = state.AnchorMax[axis] = state.Pivot[axis] = *place;
    const float margin = request.Margin.value_or(0);
    // Insets point inwards: right: 20 gives -20, left: 20 gives 20. A margin counts only at the
    // edge where the axis is pinned and does nothing in the middle.
    state.Position[axis] =
        request.FromStart.value_or(*place == Start ? margin : 0) - request.FromEnd.value_or(*place == End ? margin : 0);
}

void PlaceAxis(const AxisRequest& request, int axis, State& state) {
    const bool isStretched = state.AnchorMin[axis] != state.AnchorMax[axis];
    // A stretched axis stays stretched when only an edge or margin changes; a size or an anchor
    // pins it.
    if (request.Fills || (isStretched && !request.Size && !request.Anchor)) return Stretch(request, axis, state);
    Pin(request, PlaceOf(request, isStretched), axis, state);
}

}  // namespace

void ApplyRectNotation(const AssetNode& rect, State& state) {
    for (const auto& [key, value] : rect.Entries()) {
        if (std::ranges::find(Keys, key.Text()) != Keys.end()) continue;
        key.Fail(fmt::format("a rect has no '{}' ({})", key.Text(), fmt::join(Keys, ", ")));
    }
    const auto anchorMin = Optional<Vector2>(rect, "anchor_min");
    const auto anchorMax = Optional<Vector2>(rect, "anchor_max");
    for (int axis = 0; axis < 2; ++axis) PlaceAxis(ReadAxis(rect, axis), axis, state);
    state.AnchorMin = anchorMin.value_or(state.AnchorMin);
    state.AnchorMax = anchorMax.value_or(state.AnchorMax);

    // A pivot only chooses the point to turn and scale about, so the rectangle stays where it is.
    const Vector2 pivot = Optional<Vector2>(rect, "pivot").value_or(state.Pivot);
    // Has to come before the new pivot is stored. With a size delta of 100, moving the pivot from
    // 0 to 0.5 shifts the position by 50.
    state.Position += Vector3((pivot - state.Pivot) * state.SizeDelta, 0);
    state.Pivot = pivot;

    // Set after the pivot shift, so pos places the final pivot. The single keys x, y, z and angle
    // come after the vectors and win over them.
    state.Position = Optional(rect, "pos", state.Position).value_or(state.Position);
    state.Position.x = Optional<float>(rect, "x").value_or(state.Position.x);
    state.Position.y = Optional<float>(rect, "y").value_or(state.Position.y);
    state.Position.z = Optional<float>(rect, "z").value_or(state.Position.z);
    state.Scale = Optional(rect, "scale", state.Scale).value_or(state.Scale);
    state.Angles = Optional(rect, "angles", state.Angles).value_or(state.Angles);
    state.Angles.z = Optional<float>(rect, "angle").value_or(state.Angles.z);
}

}  // namespace Velkor
