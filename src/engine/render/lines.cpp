/*
 * Builds strips of quads along points, for a fixed polyline and for the trail of a moving object.
 * EdgeVertex puts the side, -1 or 1, into Uv0.y, and the round parts also use Uv0.x, so a length
 * of 1 in Uv0 marks their rim. The trail collects points and drops old ones in OnLateUpdate, and
 * its OnPopulateMesh turns what is left into vertices.
 */
#include "engine/render/lines.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/scene/time.h"

namespace Velkor {
namespace {

Vector2 UnitNormal(Vector2 from, Vector2 to) {
    const Vector2 way = to - from;
    const float length = glm::length(way);
    return length > 0 ? Vector2(-way.y, way.x) / length : Vector2(0);
}

Vertex EdgeVertex(Vector2 centre, Vector2 toEdge, float side, Color color) {
    return {.Position = {centre + toEdge * side, 0}, .Color = color.ToBytes(), .Uv0 = {0, side, 0, 0}};
}

/// A half disc before the first two vertices of a strip.
void AddRoundCap(Mesh& mesh, Vertex right, Vertex left) {
    const Vector3 toEdge = (left.Position - right.Position) / 2.f;
    std::array corners{right, left, left, right};
    for (Vertex* corner : {&corners[2], &corners[3]}) {
        // Turns the edge vector by a quarter, so that it points back along the strip: (0, 5)
        // becomes (-5, 0).
        corner->Position += Vector3(-toEdge.y, toEdge.x, 0);
        corner->Uv0.x = 1;
    }
    mesh.AddQuad(corners);
}

}  // namespace

FIELD_TABLE(Polyline, (EffectGraphic), Width_, Points_);
FIELD_TABLE(TrailRenderer, (EffectGraphic), Lifetime, WidthMultiplier, WidthCurve, ColorGradient, MinVertexDistance,
            Emitting);

void Polyline::OnPopulateMesh(Mesh& mesh) {
    const float radius = Width_ / 2;
    const Color color = GetColor();
    for (std::size_t i = 0; i < Points_.size(); ++i) {
        const Vector2 to = Points_[i];
        // A square around each point, with coordinates from -1 to 1, supplies the joins and ends;
        // a single point gives just this square.
        mesh.AddQuad(to - radius, to + radius, color, {-1, -1}, {1, 1});
        if (i == 0) continue;
        const Vector2 from = Points_[i - 1];
        const Vector2 toEdge = UnitNormal(from, to) * radius;
        mesh.AddQuad({EdgeVertex(from, toEdge, -1, color), EdgeVertex(from, toEdge, 1, color),
                      EdgeVertex(to, toEdge, 1, color), EdgeVertex(to, toEdge, -1, color)});
    }
}

void TrailRenderer::Clear() {
    Points_.clear();
    SetVerticesDirty();
}

void TrailRenderer::OnDisable() {
    // Cleared so that enabling it again elsewhere draws no ribbon from the old place.
    Clear();
    EffectGraphic::OnDisable();
}

void TrailRenderer::OnLateUpdate() {
    // Read before points expire, so the mesh is rebuilt once more when the trail vanishes.
    const bool wasVisible = Points_.size() > 1;
    const float now = Time::Now();
    if (Emitting) {
        const Vector2 head = LocalToResting()[3];
        if (!Points_.empty() && glm::distance(head, Points_.front().Position) < MinVertexDistance) {
            // While the object rests, the newest point stays young and the others expire behind
            // it.
            Points_.front().Born = now;
        } else {
            Points_.push_front({head, now});
        }
    }
    while (!Points_.empty() && now - Points_.back().Born > Lifetime) Points_.pop_back();
    if (wasVisible || Points_.size() > 1) SetVerticesDirty();
}

void TrailRenderer::OnPopulateMesh(Mesh& mesh) {
    const int count = static_cast<int>(Points_.size());
    if (count < 2) return;
    for (int i = 0; i < count; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vector2 normal =
            UnitNormal(Points_[std::max(i - 1, 0)].Position, Points_[std::min(i + 1, count - 1)].Position);
        const Vector2 toEdge = normal * WidthMultiplier * WidthCurve.Evaluate(along) / 2.f;
        const Color color = GetColor() * ColorGradient.Evaluate(along);
        mesh.AddVertex(EdgeVertex(Points_[i].Position, toEdge, -1, color));
        mesh.AddVertex(EdgeVertex(Points_[i].Position, toEdge, 1, color));
        if (i == 0) continue;
        // Point i owns vertices 2i and 2i + 1, so the mesh must start empty.
        mesh.AddTriangle(2 * i - 2, 2 * i - 1, 2 * i + 1);
        mesh.AddTriangle(2 * i + 1, 2 * i, 2 * i - 2);
    }
    AddRoundCap(mesh, mesh.Vertices[0], mesh.Vertices[1]);
}

}  // namespace Velkor
