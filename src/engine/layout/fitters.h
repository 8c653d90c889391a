#pragma once

#include "engine/layout/layout.h"

namespace Velkor {

NAMED_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

struct FitSettings {
    REFLECTED(FitSettings);

    FitMode Horizontal = FitMode::Unconstrained;
    FitMode Vertical = FitMode::Unconstrained;
};

/// Gives its object the size that the object's group, label, scrolled content or layout element asks for. It grows
/// about its pivot. `fit:` in assets. On the child of a group it asks that group for this size.
class ContentSizeFitter : public LayoutController {
    REFLECTED(ContentSizeFitter);

public:
    FitMode HorizontalFit() const { return Fit_.Horizontal; }
    FitMode VerticalFit() const { return Fit_.Vertical; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

protected:
    void Arrange(int axis) override;
    /// A list's content, which a group would take care of itself.
    void OnChildResized() override;

private:
    FitSettings Fit_;
};

NAMED_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

struct AspectSettings {
    REFLECTED(AspectSettings);

    float Ratio = 1;  ///< Width over height.
    AspectMode Mode = AspectMode::FitInParent;
};

/// Keeps its object's proportions. `aspect:` in assets.
class AspectRatioFitter : public LayoutController {
    REFLECTED(AspectRatioFitter);

public:
    AspectMode Mode() const { return Aspect_.Mode; }
    float AspectRatio() const { return Aspect_.Ratio; }
    void SetMode(AspectMode mode);
    void SetAspectRatio(float ratio);

protected:
    void Arrange(int axis) override;

private:
    void FitToParent(float ratio);

    AspectSettings Aspect_;
};

/// The largest size on each axis; 0 sets none. In assets `750` is a width alone.
struct LimitSettings {
    REFLECTED(LimitSettings);

    float Width = 0;
    float Height = 0;
};

/// Keeps an object that stretches with its parent from growing past a size, centred where it would stretch: a
/// screen's content stays in the column that it was designed for on a wider screen. `limit:` in assets. An axis on
/// which the object has a size of its own, or that a group above sizes, is left alone.
class SizeLimiter : public LayoutController {
    REFLECTED(SizeLimiter);

public:
    float MaxWidth() const { return Limit_.Width; }
    float MaxHeight() const { return Limit_.Height; }
    void SetMaxWidth(float width);
    void SetMaxHeight(float height);

protected:
    void Arrange(int axis) override;
    void OnDisable() override;

private:
    /// Moves both edges of the axis in by `inset` in place of the inset it has given them so far.
    void Inset(int axis, float inset);
    /// The inset given to each edge, which the rectangle still has if its size delta is still the one given.
    float GivenInset(int axis) const;

    LimitSettings Limit_;
    Vector2 Inset_{0};
    Vector2 GivenSizeDelta_{0};
};

}  // namespace Velkor
