/*
 * Appends vertices and index triples to a mesh and measures the flat box around its vertices; each
 * index counts from the start of the whole mesh, so quads can follow one another.
 */
#include "engine/render/mesh.h"

namespace Velkor {

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

void Mesh::AddTriangle(int a, int b, int c) {
    Indices.insert(Indices.end(), {a, b, c});
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    // Read before the insert, as the new corners land behind the old ones: with 4 vertices present
    // the triangles are (4, 5, 6) and (6, 7, 4).
    const int first = VertexCount();
    Vertices.insert(Vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void Mesh::AddQuad(Vector2 min, Vector2 max, Color color, Vector2 uvMin, Vector2 uvMax) {
    const auto bytes = color.ToBytes();
    AddQuad({{{.Position = {min.x, min.y, 0}, .Color = bytes, .Uv0 = {uvMin.x, uvMin.y, 0, 0}},
              {.Position = {min.x, max.y, 0}, .Color = bytes, .Uv0 = {uvMin.x, uvMax.y, 0, 0}},
              {.Position = {max.x, max.y, 0}, .Color = bytes, .Uv0 = {uvMax.x, uvMax.y, 0, 0}},
              {.Position = {max.x, min.y, 0}, .Color = bytes, .Uv0 = {uvMax.x, uvMin.y, 0, 0}}}});
}

// Ignores z, and counts vertices that no triangle uses.
Rect Mesh::Bounds() const {
    if (Vertices.empty()) return {};
    Vector2 min(Vertices.front().Position);
    Vector2 max = min;
    for (const Vertex& vertex : Vertices) {
        min = glm::min(min, Vector2(vertex.Position));
        max = glm::max(max, Vector2(vertex.Position));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace Velkor
