#pragma once

#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// Fades in the buttons under the categories of a round, and Blot above them.
class RoundSetupVfx : public TweenVfx {
    REFLECTED(RoundSetupVfx);

public:
    void Setup() override;
    void ShowAllButtons();
    void ShowBlot();

private:
    Handle<CanvasGroup> ReshufleBtnCanvas_;
    Handle<CanvasGroup> StartBtnCanvas_;
    Handle<CanvasGroup> BlotCanvas_;
};

/// Spins the reel of one category.
class RoundSetupItemVfx : public TweenVfx {
    REFLECTED(RoundSetupItemVfx);

public:
    void Setup() override;
    /// Moves the holder to -x. With `withDelay` the reels start one after another, by their index.
    void MoveToNextCategory(const AnyObject& holder, float x, int categoryIndex, bool withDelay,
                            Action<> onAnimationComplete, Action<> onMoveComplete = nullptr);

private:
    Handle<CanvasGroup> RerollButton_;
};

}  // namespace Velkor::Quillo::Vfx
