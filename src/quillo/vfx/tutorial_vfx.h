#pragma once

#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// Fades the tutorial's parts, and makes its hand tap.
class TutorialVfx : public BaseVfx {
    REFLECTED(TutorialVfx);

public:
    void DoFade(const Handle<CanvasGroup>& group, float value, float duration, float delay = 0,
                Action<> callback = nullptr);
    /// Shows the two pictures of the hand in turn until DudaPointerAnim.
    void DoPointerAnim(const AnyObject& pointerUp, const AnyObject& pointerDown);
    void DudaPointerAnim() { PointerAnimMainSeq_.Kill(); }

private:
    Sequence PointerAnimMainSeq_;
};

}  // namespace Velkor::Quillo::Vfx
