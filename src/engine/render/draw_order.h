#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"

namespace Velkor {

/// An enabled graphic with all that the canvases, groups and masks above it mean for it. Its pointers are good until
/// the tree changes.
struct DrawnGraphic {
    /// Whether the point lies in the graphic's padded rectangle and no mask hides it there.
    bool Contains(Vector2 screenPoint) const;
    /// What the masks and the screen leave of the upright rectangle around it; empty when that is nothing.
    Rect VisibleBounds() const;
    /// A raycast target under a canvas, in no group that lets the pointer through.
    bool StopsPointer() const { return NearestCanvas && BlocksRaycasts && Source->RaycastTarget; }

    bool operator==(const DrawnGraphic&) const = default;

    Graphic* Source = nullptr;
    Canvas* NearestCanvas = nullptr;
    Placement Where;
    int SortingOrder = 0;
    bool BlocksRaycasts = true;
};

// All of these go from back to front, include what is transparent or masked away, and need no GL.

/// What a walk that keeps from the last one changed of the order that it left in the same list.
struct DrawOrderChanges {
    /// False when the list was written anew; Before then holds the whole order as it was.
    bool KnowsPlaces = false;
    /// The places whose graphics differ from what they were, in order, and what each held before.
    std::vector<std::uint32_t> Places;
    std::vector<DrawnGraphic> Before;
};

/// What a walk over the screen found, kept so that the next walk goes again only where the tree changed since.
class KeptDrawOrder {
public:
    KeptDrawOrder();
    KeptDrawOrder(const KeptDrawOrder&) = delete;
    KeptDrawOrder& operator=(const KeptDrawOrder&) = delete;
    ~KeptDrawOrder();

    /// How many objects the latest walk went through again.
    int ObjectsWalked() const;

    /// Known to the walk alone.
    struct Walk;
    struct Changes;

private:
    friend void ScreenDrawOrder(KeptDrawOrder& kept, std::vector<DrawnGraphic>& into);
    friend void ScreenDrawOrder(KeptDrawOrder& kept, std::vector<DrawnGraphic>& into, DrawOrderChanges& changes);
    std::unique_ptr<Walk> Walk_;
    /// What the next walk changes of it, whose memory each walk reuses.
    std::unique_ptr<Changes> Changes_;
};

/// What is on the screen.
std::vector<DrawnGraphic> ScreenDrawOrder();
/// The same, into `into`, from what `kept` holds of the last walk wherever nothing has changed since; `kept` then holds
/// this one. The memory of `into` is reused, which spares a screen at rest a large block in every frame.
void ScreenDrawOrder(KeptDrawOrder& kept, std::vector<DrawnGraphic>& into);
/// The same, into the list that the last walk with `kept` filled, which must hold that walk's order still: where the
/// order is sorted as it was, only the places that changed are written, and `changes` tells which. A screen at rest
/// then neither copies its whole order nor has it compared whole with the last.
void ScreenDrawOrder(KeptDrawOrder& kept, std::vector<DrawnGraphic>& into, DrawOrderChanges& changes);
std::vector<DrawnGraphic> ScreenDrawOrder(KeptDrawOrder& kept);
/// What a camera with a target texture sees.
std::vector<DrawnGraphic> CameraDrawOrder(const Camera& camera);

}  // namespace Velkor
