#pragma once

#include "base/enum.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {

NAMED_ENUM(Orientation, Vertical = 0, Horizontal = 1);

/// A progress bar with a counter, which fills from one value to another.
class DynamicContentBar : public Component {
    REFLECTED(DynamicContentBar);

public:
    /// Shows the starting values. Percentages run from 0 to 1.
    void Setup(float fromPercentage, float toPercentage, int fromNumber, int toNumber, int totalNumber);
    /// Calls back at once when there is no way to go.
    void Animate(Action<> onComplete);

    bool CanAnimate() const { return FromPercentage_ != ToPercentage_; }
    /// Whether the animation fills the bar up.
    bool IsCompletedAnimation() const { return ToPercentage_ >= 1 && CanAnimate(); }

protected:
    virtual void OnSetupAnim([[maybe_unused]] float percentage) {}
    virtual void OnUpdateAnim([[maybe_unused]] float percentage) {}

    Orientation Orientation_ = Orientation::Vertical;

private:
    void OnUpdate() override;
    void ShowFill(float percentage);
    void ShowNumber(int number);

    float UpdateTime_ = 0.8f;
    AnimationCurve Curve_ = AnimationCurve::EaseInOut();
    bool ShowTotalXp_ = true;
    Handle<Engine::TextController> XpTextp_;
    /// Its upper anchor follows the progress.
    Handle<RectTransform> Fill_;

    float FromPercentage_ = 0;
    float ToPercentage_ = 0;
    int FromNumber_ = 0;
    int ToNumber_ = 0;
    int TotalNumber_ = 0;
    bool AnimateBar_ = false;
    float StartTime_ = 0;
    Action<> OnComplete_;
};

}  // namespace Velkor::Quillo::View
