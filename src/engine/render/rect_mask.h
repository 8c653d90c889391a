#pragma once

#include "engine/scene/component.h"

namespace Velkor {

/// Shows, and lets the pointer reach, only what its object's children have inside its rectangle. The mask stays
/// upright when the object turns. It costs no draw call.
class RectMask : public Component {
    REFLECTED(RectMask);

public:
    /// Inwards from the left, bottom, right and top.
    Vector4 Padding() const { return Padding_; }
    void SetPadding(Vector4 padding);
    /// Bottom left, top left, top right, bottom right. Of nested masks with round corners the innermost counts.
    Vector4 CornerRadii() const { return CornerRadii_; }
    void SetCornerRadii(Vector4 radii);

    /// In the object's own space.
    Rect VisibleRect() const { return GetTransform()->LocalRect().Inset(Padding_); }

    void OnFieldsChanged() override;

protected:
    void OnEnable() override { OnFieldsChanged(); }
    void OnDisable() override { OnFieldsChanged(); }

private:
    Vector4 Padding_{0};
    Vector4 CornerRadii_{0};
};

}  // namespace Velkor
