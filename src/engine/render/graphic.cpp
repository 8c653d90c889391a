#include "engine/render/graphic.h"

#include "base/field_table.h"
#include "engine/assets/asset_reader.h"
#include "engine/render/canvas.h"
#include "engine/render/painter.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

const bool Registered = RegisterShorthand("color", "Graphic", "Color", WhenAbsent::Skip);

/// Past this many graphics revised between two frames, a frame reads every revision, as cheaply as it would go through
/// the list; nor does the list grow without end where no frame is drawn.
constexpr std::size_t MostListedRevisions = 1024;

}  // namespace

FIELD_TABLE(Graphic, (Component), Color_, (Material_, Optional), RaycastTarget, RaycastPadding, Maskable_,
            SortingOrder_);
FIELD_TABLE(HitArea, (Graphic));

Event<Graphic&>& Graphic::PreferredSizeChanged() {
    static Event<Graphic&> event;
    return event;
}

void Graphic::SetColor(Color color) {
    SetMeshField(Color_, color);
}

void Graphic::SetMaterial(Ref<Material> material) {
    if (Material_ == material) return;
    Material_ = std::move(material);
    SetMaterialDirty();
}

void Graphic::SetMaskable(bool maskable) {
    if (std::exchange(Maskable_, maskable) == maskable) return;
    Revise();
    NoteObjectChanged();
    Stage::MarkChanged();
}

void Graphic::SetSortingOrder(int order) {
    if (std::exchange(SortingOrder_, order) == order) return;
    Revise();
    NoteObjectChanged();
    Stage::MarkChanged();
}

bool Graphic::TakeRevised(std::vector<const Graphic*>& revised) {
    revised.clear();
    std::swap(revised, Revised_);
    ++RevisedTaken_;
    return !std::exchange(RevisedOverflowed_, false);
}

void Graphic::Revise() const {
    Revision_ = ++LastRevision_;
    if (std::exchange(ListedAt_, RevisedTaken_) == RevisedTaken_) return;
    if (Revised_.size() < MostListedRevisions) {
        Revised_.push_back(this);
    } else {
        RevisedOverflowed_ = true;
    }
}

Rect Graphic::PixelAdjustedRect() const {
    const Rect rect = GetTransform()->LocalRect();
    const Handle<Canvas> canvas = RootCanvas();
    if (!canvas || !canvas->PixelPerfect) return rect;
    const float scale = canvas->ScaleFactor();
    return Rect::FromMinMax(glm::round(rect.Min() * scale) / scale, glm::round(rect.Max() * scale) / scale);
}

Handle<Canvas> Graphic::RootCanvas() const {
    // A canvas found that has been destroyed since is looked for again too.
    if (RootCanvasArrangement_ == GameObject::Arrangement() && HasRootCanvas_ == static_cast<bool>(RootCanvas_))
        return RootCanvas_;
    RootCanvas_ = Canvas::RootOf(GetObject());
    RootCanvasArrangement_ = GameObject::Arrangement();
    HasRootCanvas_ = static_cast<bool>(RootCanvas_);
    return RootCanvas_;
}

const Mesh& Graphic::GetMesh() {
    const Rect rect = GetTransform()->LocalRect();
    if (!MeshIsStale_ && rect == MeshRect_) return Mesh_;
    MeshIsStale_ = false;
    MeshRect_ = rect;
    IsBuildingMesh_ = true;
    // A mesh left half built by a failure is drawn as it stands, and its bounds are those of what it holds. A graphic
    // whose colour moves builds its mesh in every frame, so the guard is one that allocates nothing.
    struct Done {
        explicit Done(Graphic& built) : Built(built) {}
        Done(const Done&) = delete;
        Done& operator=(const Done&) = delete;
        ~Done() {
            Built.IsBuildingMesh_ = false;
            Built.MeshBounds_ = Built.Mesh_.Bounds();
        }

        Graphic& Built;
    } const done(*this);
    Mesh_.Clear();
    OnPopulateMesh(Mesh_);
    return Mesh_;
}

void Graphic::SetVerticesDirty() {
    if (IsBuildingMesh_) return;
    MeshIsStale_ = true;
    SetMaterialDirty();
}

void Graphic::SetMaterialDirty() const {
    if (IsBuildingMesh_) return;
    Revise();
    // The pointer meets a graphic's rectangle, which a new colour, mesh or material leaves as it is.
    if (IsActiveAndEnabled()) Stage::MarkLookChanged();
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled() && !IsBuildingMesh_) PreferredSizeChanged().Invoke(*this);
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::Draw(Painter& painter, const Placement& placement) {
    painter.Begin(placement, LastDrawnSize_);
    Paint(painter);
}

void Graphic::OnPopulateMesh(Mesh& mesh) {
    const Rect rect = PixelAdjustedRect();
    if (!rect.IsEmpty()) mesh.AddQuad(rect.Min(), rect.Max(), Color_);
}

void Graphic::Paint(Painter& painter) {
    const Mesh& mesh = GetMesh();
    painter.DrawMesh(mesh, MeshBounds(), nullptr, MaterialOrDefault());
}

void Graphic::OnEnable() {
    LastDrawnSize_ = Vector2(0);
    Revise();
    NoteObjectChanged();
    Stage::MarkChanged();
    PreferredSizeChanged().Invoke(*this);
}

void Graphic::OnDisable() {
    Revise();
    NoteObjectChanged();
    Stage::MarkChanged();
    PreferredSizeChanged().Invoke(*this);
}

}  // namespace Velkor
