/*
 * Declares the entrances of the score screen and of a pair of answers, both built on EntryVfx.
 * Callers hand in the objects to animate, and the classes hold only timings and particle systems.
 * A timing gives a duration and then a delay, both in seconds, and it is the delays that stagger
 * the parts.
 */
#pragma once

#include "engine/render/particle_system.h"
#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// The entrance of a match's final score.
class GameScoreVfx : public EntryVfx {
    REFLECTED(GameScoreVfx);

public:
    void SetCardAnim(const AnyObject& card, Vector2 finalPosition, const Handle<CanvasGroup>& group, Vector3 scale);
    void ShowWinRibbon(const AnyObject& ribbon);
    void ShowLoseRibbon(const AnyObject& ribbon, Vector2 finalPosition, const Handle<CanvasGroup>& group,
                        Vector3 rotation);
    void ShowDrawRibbon(const Handle<CanvasGroup>& group);
    void ShowBottomButtons(const Handle<CanvasGroup>& group) { FadeIn(group, BottomButtonsTC_); }

private:
    TimmingConfig CardShowTC_{0.5f, 0.1f};
    // Due at 0.7 s, after the card's slide has ended at 0.1 + 0.5 = 0.6 s, so the pop acts on a
    // card at rest.
    TimmingConfig CardPopTC_{Motion::RewardPop, 0.7f};
    TimmingConfig RibbonWinTC_{Motion::RewardPop, 0.2f};
    // Its delay also times the draw ribbon.
    TimmingConfig RibbonLoseTC_{0.8f, 0.2f};
    TimmingConfig BottomButtonsTC_{Motion::Entrance, 1};
    Handle<ParticleSystem> PfxVictory_;
    Handle<ParticleSystem> PfxLoss_;
};

/// The entrance of the two answers to one category.
class ResponseItemVfx : public EntryVfx {
    REFLECTED(ResponseItemVfx);

public:
    void Setup(Action<> onComplete) override;
    void SlidePlayerCard(const AnyObject& rect, Vector2 position) { MoveIn(rect, position, CardPlayerTC_); }
    void SlideOpponentCard(const AnyObject& rect, const Handle<CanvasGroup>& group, Vector2 position);
    void SlideVersusText(const AnyObject& rect, const Handle<CanvasGroup>& group, Vector2 position);

private:
    TimmingConfig CardPlayerTC_{Motion::Entrance};
    TimmingConfig VersusTextTC_{Motion::Entrance, 0.1f};
    // Comes 0.1 s after the versus text, so the two overlap rather than queue.
    TimmingConfig CardOpponentTC_{Motion::Entrance, 0.2f};
};

}  // namespace Velkor::Quillo::Vfx
