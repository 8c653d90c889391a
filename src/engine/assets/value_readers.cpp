/*
 * Lets asset files spell the engine's vectors, colors, raw nodes and method bindings. Each reader
 * takes a node and fills a value that the caller owns. The readers have no callers by name: one
 * static initializer registers them by type, and the asset reader reaches them through that.
 */
#include <fmt/format.h>

#include "engine/assets/asset_reader.h"
#include "engine/assets/assets.h"
#include "engine/scene/data_event.h"

// The notations of the engine's own value types.

namespace Velkor {
namespace {

/// One number for every axis, or a list of them. A Vector3 may leave out z, which then stays as it is.
template <class Vector>
void ReadVector(AssetReader&, const AssetNode& node, Vector& vector) {
    constexpr int Axes = Vector::length();
    if (!node.IsList()) {
        vector = Vector(static_cast<float>(node.Number()));
        return;
    }
    const int count = static_cast<int>(node.Items().size());
    // [4, 5] is enough for a Vector3 and keeps its z, while three numbers for a Vector2 fail here,
    // before the loop could index past its last axis.
    if (count != Axes && !(Axes == 3 && count == 2)) node.Fail(fmt::format("expected {} numbers", Axes));
    for (int axis = 0; axis < count; ++axis) vector[axis] = static_cast<float>(node.Items()[axis].Number());
}

void ReadColor(AssetReader&, const AssetNode& node, Color& color) {
    color = Assets::ColorNamed(node.Text());
}

void ReadNode(AssetReader&, const AssetNode& node, AssetNode& value) {
    value = node;
}

void ReadBinding(AssetReader& reader, const AssetNode& node, MethodBinding& binding) {
    // The last dot splits, so "@Panel.Row.Open" gives the object "@Panel.Row" and the method
    // "Open".
    const std::size_t dot = node.Text().rfind('.');
    if (dot == std::string::npos) node.Fail("expected \"@Object.Method\"");
    binding.MethodName = node.Text().substr(dot + 1);
    const std::string wanted = "component that lists the method " + binding.MethodName;
    reader.ResolveReference(node, node.Text().substr(0, dot), wanted, [&](SceneObject& part) {
        const ClassType* type = FindClass(typeid(part));
        // Returning false turns this part down and leaves Target as it was.
        if (!type || !type->FindMethod(binding.MethodName)) return false;
        binding.Target = dynamic_cast<Component*>(&part);
        return true;
    });
}

const bool Registered = RegisterValueReader<Vector2>(ReadVector<Vector2>) &&
                        RegisterValueReader<Vector3>(ReadVector<Vector3>) &&
                        RegisterValueReader<Vector4>(ReadVector<Vector4>) && RegisterValueReader<Color>(ReadColor) &&
                        RegisterValueReader<AssetNode>(ReadNode) && RegisterValueReader<MethodBinding>(ReadBinding);

}  // namespace
}  // namespace Velkor
