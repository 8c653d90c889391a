#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/event.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Velkor {

class Canvas;
class Painter;
struct Placement;

/// Something that is drawn. Under a canvas graphics are drawn in the order of the tree; outside one they are part of
/// the world and go by their sorting order.
///
/// A subclass makes its own geometry in OnPopulateMesh, which runs when the mesh is next needed after
/// SetVerticesDirty or a change of the rectangle. Nothing is built for a screen that nobody looks at.
class Graphic : public Component {
    REFLECTED(Graphic);

public:
    /// Raised when the size that an enabled graphic would like may have changed, and when one is enabled or disabled.
    static Event<Graphic&>& PreferredSizeChanged();

    Color GetColor() const { return Color_; }
    void SetColor(Color color);
    float Alpha() const { return Color_.A; }
    void SetAlpha(float alpha) { SetColor(Color_.WithAlpha(alpha)); }

    /// Null stands for the default material.
    const Ref<Material>& GetMaterial() const { return Material_; }
    void SetMaterial(Ref<Material> material);

    /// Whether masks cut it.
    bool Maskable() const { return Maskable_; }
    void SetMaskable(bool maskable);
    /// Only counts outside a canvas.
    int SortingOrder() const { return SortingOrder_; }
    void SetSortingOrder(int order);

    /// Whether the pointer can hit its rectangle, however transparent it is.
    bool RaycastTarget = true;
    /// Shrinks that rectangle from the left, bottom, right and top; negative values grow it.
    Vector4 RaycastPadding{0};

    /// The size it would like along x (0) or y (1), the height being for its present width. Negative for no wish.
    virtual float PreferredSize([[maybe_unused]] int axis) const { return -1; }

    /// The rectangle to fill, in the graphic's own space.
    Rect PixelAdjustedRect() const;
    /// Canvas::RootOf() the graphic, found again only once an object above it has taken another parent or a component
    /// has come or gone: graphics that change in every frame build their meshes in every frame.
    Handle<Canvas> RootCanvas() const;
    const Mesh& GetMesh();
    /// The upright rectangle around the mesh that GetMesh() gave last, found once as it was built.
    const Rect& MeshBounds() const { return MeshBounds_; }

    /// These do nothing more while the mesh is being built.
    void SetVerticesDirty();
    void SetMaterialDirty() const;
    void SetLayoutDirty();
    void SetAllDirty();

    void OnFieldsChanged() override { SetAllDirty(); }

    /// For the renderer: the space that the mesh is in, and the drawing itself.
    virtual const Matrix4& MeshToWorld() const { return GetTransform()->LocalToWorld(); }
    void Draw(Painter& painter, const Placement& placement);
    /// Differs from any value it had before whenever what the graphic paints in the same placement may have changed,
    /// and from that of any other graphic, so that a painting can be kept while it stays the same.
    std::uint64_t Revision() const { return Revision_; }
    /// Puts into `revised` the graphics whose revision may have changed since the last call, each once, so that a
    /// frame need not read the revision of every graphic it shows. False when there were too many to list: then any
    /// may have. Those listed may have been destroyed since.
    static bool TakeRevised(std::vector<const Graphic*>& revised);

protected:
    Graphic() { Revise(); }

    /// Fills the empty `mesh`; here with one quad of the graphic's colour.
    virtual void OnPopulateMesh(Mesh& mesh);
    virtual void Paint(Painter& painter);

    const Material& MaterialOrDefault() const { return Material_ ? *Material_ : Material::Default(); }

    /// Sets a field on which the mesh depends, and tells whether that changed it.
    template <class T>
    bool SetMeshField(T& field, std::type_identity_t<T> value) {
        if (field == value) return false;
        field = std::move(value);
        SetVerticesDirty();
        return true;
    }

    // Overrides call these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Revise() const;

    static inline std::uint64_t LastRevision_ = 0;
    /// Those revised since TakeRevised() last ran, unless RevisedOverflowed_, and how often it has run.
    static inline std::vector<const Graphic*> Revised_;
    static inline bool RevisedOverflowed_ = false;
    static inline std::uint64_t RevisedTaken_ = 1;

    mutable std::uint64_t Revision_ = 0;
    /// The value of RevisedTaken_ when it was last listed.
    mutable std::uint64_t ListedAt_ = 0;
    Color Color_;
    Ref<Material> Material_;
    bool Maskable_ = true;
    int SortingOrder_ = 0;

    Mesh Mesh_;
    Rect MeshBounds_;
    Rect MeshRect_;
    bool MeshIsStale_ = true;
    bool IsBuildingMesh_ = false;
    Vector2 LastDrawnSize_{0};
    mutable Handle<Canvas> RootCanvas_;
    /// The GameObject::Arrangement() for which RootCanvas_ was found, and whether it found one.
    mutable std::optional<std::uint64_t> RootCanvasArrangement_;
    mutable bool HasRootCanvas_ = false;
};

/// Catches the pointer and draws nothing.
class HitArea : public Graphic {
    REFLECTED(HitArea);

protected:
    void OnPopulateMesh(Mesh&) override {}
};

}  // namespace Velkor
