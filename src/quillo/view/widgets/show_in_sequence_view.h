#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Vfx {
class ShowInSequenceVfx;
}

namespace Velkor::Quillo::View {

/// Lets the items of a list fade and slide in one after another.
class ShowInSequenceView : public Component {
    REFLECTED(ShowInSequenceView);

public:
    /// An item past `maxCount` is left as it is, and never calls back.
    void Setup(int index, Action<> onComplete = nullptr, Action<> onReplay = nullptr, float duration = 0.5f,
               float delay = 0.1f, int maxCount = 6);
    void Show(int index);

private:
    Handle<Vfx::ShowInSequenceVfx> ShowInSequenceVfx_;
    Handle<RectTransform> Container_;
    Handle<CanvasGroup> ContainerCanvas_;
    Vector2 StartingPosition_{0};

    float Duration_ = 0;
    float Delay_ = 0;
    Action<> OnComplete_;
    Action<> OnReplay_;
};

}  // namespace Velkor::Quillo::View
