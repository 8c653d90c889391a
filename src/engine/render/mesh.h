#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace Velkor {

/// Shaders always receive every channel, except the tangent's x, y and z.
struct Vertex {
    Vector3 Position{};
    std::array<std::uint8_t, 4> Color{255, 255, 255, 255};  ///< See Color::ToBytes.
    Vector4 Uv0{};  ///< x and y run from 0 to 1 over the sprite, y up; beyond that the sprite is transparent.
    Vector4 Uv1{};
    Vector3 Normal{};
    Vector4 Tangent{};
};

/// The triangles of a graphic, in its own space (the origin is its pivot).
struct Mesh {
    void Clear();
    int VertexCount() const { return static_cast<int>(Vertices.size()); }

    void AddVertex(const Vertex& vertex) { Vertices.push_back(vertex); }
    void AddTriangle(int a, int b, int c);

    /// Bottom left, top left, top right, bottom right; the triangles are (0, 1, 2) and (2, 3, 0).
    void AddQuad(const std::array<Vertex, 4>& corners);
    void AddQuad(Vector2 min, Vector2 max, Color color, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});

    Rect Bounds() const;

    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
};

}  // namespace Velkor
