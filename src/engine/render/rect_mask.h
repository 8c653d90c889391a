#pragma once

#include "engine/layout/layout.h"
#include "engine/scene/component.h"

namespace Velkor {

/// Shows, and lets the pointer reach, only what its object's children have inside its rectangle. The mask stays
/// upright when the object turns. It costs no draw call. It may clip on one axis alone: a row that scrolls sideways
/// inside a screen's column clips only up and down, so that its cards run out to the edges of a wider screen.
class RectMask : public Component {
    REFLECTED(RectMask);

public:
    /// Inwards from the left, bottom, right and top.
    Vector4 Padding() const { return Padding_; }
    void SetPadding(Vector4 padding);
    /// Bottom left, top left, top right, bottom right. Of nested masks with round corners the innermost counts.
    Vector4 CornerRadii() const { return CornerRadii_; }
    void SetCornerRadii(Vector4 radii);
    /// The axes on which it clips. On the other one what it holds shows as far as the masks above it let it.
    Axes Clips() const { return Clips_; }
    void SetClips(Axes axes);

    /// In the object's own space.
    Rect VisibleRect() const { return GetTransform()->LocalRect().Inset(Padding_); }

    void OnFieldsChanged() override;

protected:
    void OnEnable() override { OnFieldsChanged(); }
    void OnDisable() override { OnFieldsChanged(); }

private:
    Vector4 Padding_{0};
    Vector4 CornerRadii_{0};
    Axes Clips_ = Axes::Both;
};

}  // namespace Velkor
