#pragma once

#include <deque>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/effect_graphic.h"

namespace Velkor {

/// A line through points of the object's own space, with round joins and ends.
class Polyline : public EffectGraphic {
    REFLECTED(Polyline);

public:
    const std::vector<Vector2>& Points() const { return Points_; }
    void SetPoints(std::vector<Vector2> points) { SetMeshField(Points_, std::move(points)); }

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    float Width_ = 8;
    std::vector<Vector2> Points_;
};

/// A ribbon that follows its object and fades behind it.
class TrailRenderer : public EffectGraphic {
    REFLECTED(TrailRenderer);

public:
    /// How many seconds a stretch of the trail lasts.
    float Lifetime = 0.3f;
    float WidthMultiplier = 24;
    // Both run from the head (0) to the tail (1).
    AnimationCurve WidthCurve{{{0, 1}, {1, 0}}};
    Gradient ColorGradient = Gradient::Between(Color::White, Color::White.WithAlpha(0));
    float MinVertexDistance = 4;
    bool Emitting = true;

    /// Forgets the way so far, as after a jump.
    void Clear();

    const Matrix4& MeshToWorld() const override { return RestingSpace(); }

protected:
    void OnPopulateMesh(Mesh& mesh) override;
    void OnDisable() override;

private:
    struct Point {
        Vector2 Position;
        float Born;
    };

    void OnLateUpdate() override;

    std::deque<Point> Points_;  ///< Newest first.
};

}  // namespace Velkor
