#pragma once

#include "engine/render/graphic.h"

namespace Velkor {

/// What lines, trails and particles share: they ignore their rectangle and the pointer, and have smooth round edges.
/// Their lengths are in the units of their surroundings, which under a canvas are canvas units.
class EffectGraphic : public Graphic {
    REFLECTED(EffectGraphic);

public:
    EffectGraphic() { RaycastTarget = false; }

protected:
    void Paint(Painter& painter) override;

    /// The material it was given, or the one that makes discs and strokes of Uv0.
    const Material& MaterialOrDisc() const;

    /// The space in which things stay behind when the object moves: its root canvas's, or the world.
    const Matrix4& RestingSpace() const;
    /// Takes the object's own space to that one.
    Matrix4 LocalToResting() const;
};

}  // namespace Velkor
