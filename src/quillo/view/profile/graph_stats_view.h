#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class Polyline;
}

namespace Velkor::Quillo::View {

/// A point of a GraphStatsView, with its value written beside it.
class GraphStatItemView : public Component {
    REFLECTED(GraphStatItemView);

public:
    void SetItemValue(float value);
    float Value() const { return Value_; }

    Handle<RectTransform> PointArea;
    Vector2 StartPosition{0};
    Vector2 FinalPosition{0};

private:
    Handle<TextLabel> ValueText_;
    float Value_ = 0;
};

/// A line graph whose points rise together from the baseline. The line's and the points' origin is the bottom left
/// corner of GraphArea.
class GraphStatsView : public Component {
    REFLECTED(GraphStatsView);

public:
    /// The range of the graph only ever widens.
    void Create(std::vector<int> values);
    /// Shows DebugStatsList, for trying the graph without a profile.
    void CreateNew() { Create(DebugStatsList_); }

private:
    void OnUpdate() override;
    void ResetItens();
    void SetInitialPosition();
    void SetFinalPosition();
    float GetHorizontalSpacing() const;
    float GetVerticalAnchoredPosition(float value) const;
    void UpdatePosition(float perc);

    float StartDelay_ = 0.3f;
    float AnimDuration_ = 0.7f;
    AnimationCurve AnimationEase_ = AnimationCurve::EaseInOut();
    std::vector<int> DebugStatsList_;
    Handle<Polyline> GraphLine_;
    Handle<GraphStatItemView> GraphStatItemViewTemplate_;
    Handle<RectTransform> GraphArea_;
    Handle<RectTransform> ItensHolder_;
    std::vector<Handle<GraphStatItemView>> GraphStatItemViewList_;
    float MinValue_ = 0;
    float MaxValue_ = 0;
    float StartTime_ = 0;
    bool DoAnim_ = false;
    std::vector<int> CurrentValues_;
};

}  // namespace Velkor::Quillo::View
