#pragma once

#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// Pops the icon of a collectible that was won.
class CollectiblePrizeIconVfx : public BaseVfx {
    REFLECTED(CollectiblePrizeIconVfx);

public:
    void ShowIcon(const AnyObject& rect);

private:
    TimmingConfig IconTC_{Motion::RewardPop, 0.1f};
};

/// Rearranges the display of the selected collectible. Call PrepareAnim and then, in the same frame, the changes.
class CollectibleDisplayVfx : public BaseVfx {
    REFLECTED(CollectibleDisplayVfx);

public:
    void PrepareAnim() { Restart(MainSeq_); }
    void Move(const AnyObject& rect, Vector2 position);
    void Resize(const AnyObject& rect, Vector2 size);
    void Fade(const Handle<CanvasGroup>& group, float value);

private:
    TimmingConfig PositionTC_{Motion::Entrance};
    TimmingConfig FadeTC_{Motion::Verdict};

    Sequence MainSeq_;
};

/// Scrolls the grid of collectibles.
class CollectibleHolderVfx : public BaseVfx {
    REFLECTED(CollectibleHolderVfx);

public:
    void AnimScroll(const AnyObject& rect, float value);

private:
    TimmingConfig ScrollTC_{Motion::Entrance};
};

/// Shows, for a moment, that a collectible is now in use.
class EquippedFeedbackVfx : public BaseVfx {
    REFLECTED(EquippedFeedbackVfx);

public:
    void ShowFeedback(const AnyObject& rect, const Handle<CanvasGroup>& group, Action<> onComplete = nullptr);
    void HideFeedback(const Handle<CanvasGroup>& group);

private:
    TimmingConfig ShowTC_{Motion::Entrance};
    TimmingConfig HoldTC_{1.2f};
    TimmingConfig HideTC_{Motion::Exit};

    Sequence ShowFeedbackSeq_;
};

}  // namespace Velkor::Quillo::Vfx
