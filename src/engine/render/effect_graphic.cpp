/*
 * Paints a mesh unbound by the graphic's rectangle, and relates the object's own space to one that
 * stays put as it moves.
 */
#include "engine/render/effect_graphic.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "engine/render/painter.h"

namespace Velkor {

FIELD_TABLE(EffectGraphic, (Graphic));

void EffectGraphic::Paint(Painter& painter) {
    // Comes before MeshBounds(), because a stale mesh is rebuilt here and its bounds with it.
    const Mesh& mesh = GetMesh();
    painter.DrawFreeMesh(mesh, MeshBounds(), MaterialOrDisc());
}

const Material& EffectGraphic::MaterialOrDisc() const {
    static const Ref<Material> disc = New<Material>("UI/Disc");
    return GetMaterial() ? *GetMaterial() : *disc;
}

const Matrix4& EffectGraphic::RestingSpace() const {
    // Static because a reference to it is returned.
    static const Matrix4 world(1);
    const Handle<Canvas> canvas = RootCanvas();
    return canvas ? canvas->GetTransform()->LocalToWorld() : world;
}

Matrix4 EffectGraphic::LocalToResting() const {
    // Applied right to left: with an unscaled, unrotated canvas at x = 2 and object at x = 5,
    // local x = 1 becomes 6 in the world, then 4.
    return glm::inverse(RestingSpace()) * GetTransform()->LocalToWorld();
}

}  // namespace Velkor
