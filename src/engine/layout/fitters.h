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

/// Moves both edges of its object in, or out, on an axis by the same amount, and gives back what it gave when it is
/// disabled or when something else has set the rectangle's size since.
class EdgeInsetter : public LayoutController {
    REFLECTED(EdgeInsetter);

public:
    /// The inset that it has given each edge, and that the rectangle still has; negative moves them out.
    float GivenInset(int axis) const;

protected:
    /// Moves both edges of the axis in by `inset` in place of the inset it has given them so far.
    void Inset(int axis, float inset);
    /// Whether `Arrange` may move the edges of the axis: the rectangle stretches there, and no group above sizes it.
    bool Stretches(int axis) const;
    void OnDisable() override;

private:
    Vector2 Inset_{0};
    Vector2 GivenSizeDelta_{0};
};

/// Keeps an object that stretches with its parent from growing past a size, centred where it would stretch: a
/// screen's content stays in the column that it was designed for on a wider screen. `limit:` in assets. An axis on
/// which the object has a size of its own, or that a group above sizes, is left alone.
class SizeLimiter : public EdgeInsetter {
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
    LimitSettings Limit_;
};

/// Lets an object that stretches with its parent out of the columns that limits above it make: it grows by what
/// they took on each side, so that a bar inside a screen's column still reaches the edges of a wider screen. `reach:`
/// in assets, with the axes. The limits tell it when they change.
class EdgeReacher : public EdgeInsetter {
    REFLECTED(EdgeReacher);

public:
    Axes Reach() const { return Reach_; }
    void SetReach(Axes axes);

    /// Has the reaching objects inside `object` arranged again.
    static void MarkInside(const GameObject& object);

protected:
    void Arrange(int axis) override;

private:
    /// On each side.
    float TakenByLimits(int axis) const;

    Axes Reach_ = Axes::Width;
};

}  // namespace Velkor
