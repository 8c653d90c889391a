#pragma once

#include "engine/layout/layout.h"

namespace Velkor {

NAMED_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

struct FitSettings {
    REFLECTED(FitSettings);

    FitMode Horizontal = FitMode::Unconstrained;
    FitMode Vertical = FitMode::Unconstrained;
};

/// Gives its object the size that the object's group, label or layout element asks for. It grows about its pivot.
/// `fit:` in assets. On the child of a group it asks that group for this size.
class ContentSizeFitter : public LayoutController {
    REFLECTED(ContentSizeFitter);

public:
    FitMode HorizontalFit() const { return Fit_.Horizontal; }
    FitMode VerticalFit() const { return Fit_.Vertical; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

protected:
    void Arrange(int axis) override;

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

}  // namespace Velkor
