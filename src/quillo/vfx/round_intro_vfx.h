#pragma once

#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// The entrance of the two players of a new match.
class MatchMakingVfx : public EntryVfx {
    REFLECTED(MatchMakingVfx);

public:
    /// Calls back no sooner than TotalSceneDuration.
    void Setup(Action<> onComplete) override;
    void ShowPlayerCard(const AnyObject& rect, Vector2 finalPosition, const Handle<CanvasGroup>& group);
    void ShowOpponentCard(const AnyObject& rect, Vector2 finalPosition, const Handle<CanvasGroup>& group);
    void ShowVersusLine(const AnyObject& rect, Vector2 finalPosition);
    /// Only scales the card up: it keeps the size that it entered with, whatever the layout gave it.
    void ShowVersusCard(const AnyObject& rect, Vector2 finalSize);

private:
    float TotalSceneDuration_ = 2.4f;
    TimmingConfig PlayerCardTC_{0.4f, 0.1f};
    TimmingConfig OpponentCardTC_{0.4f, 0.35f};
    TimmingConfig VersusLineTC_{0.4f, 0.5f};
    TimmingConfig VersusCardBounceTC_{0.6f, 0.75f};
};

/// The entrance of the countdown before a round.
class CountdownVfx : public EntryVfx {
    REFLECTED(CountdownVfx);

public:
    void ShowHeader(const AnyObject& rect, Vector2 finalPosition, const Handle<CanvasGroup>& group);
    void ShowTextActegories(const Handle<CanvasGroup>& group) { FadeIn(group, TextCategoriesTC_); }
    void ShowLetterBox(const AnyObject& rect) { PopIn(rect, LetterBoxTC_); }
    void ShowTimer(const AnyObject& rect) { PopIn(rect, TimerTC_); }

private:
    TimmingConfig HeaderTC_{Motion::Entrance};
    TimmingConfig TextCategoriesTC_{Motion::Entrance, 0.2f};
    TimmingConfig LetterBoxTC_{Motion::RewardPop, 0.1f};
    TimmingConfig TimerTC_{Motion::RewardPop, 0.3f};
};

}  // namespace Velkor::Quillo::Vfx
