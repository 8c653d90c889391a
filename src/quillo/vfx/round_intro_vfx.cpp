/*
 * Places the parts of the match intro and of the countdown header on the entrance sequence by
 * their delays, so they overlap. Setup comes before the Show methods, as it prepares the sequence
 * they add to.
 */
#include "quillo/vfx/round_intro_vfx.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(MatchMakingVfx, (EntryVfx), TotalSceneDuration_, PlayerCardTC_, OpponentCardTC_, VersusLineTC_,
            VersusCardBounceTC_);
FIELD_TABLE(CountdownVfx, (EntryVfx), HeaderTC_, TextCategoriesTC_, LetterBoxTC_, TimerTC_);

void MatchMakingVfx::Setup(Action<> onComplete) {
    EntryVfx::Setup(onComplete);
    // Holds the sequence open for 2.4 s by default, though the last default tween ends at 0.75 +
    // 0.6 = 1.35 s. The other parts are laid over this interval.
    MainSeq_.AppendInterval(TotalSceneDuration_);
}

void MatchMakingVfx::ShowPlayerCard(const AnyObject& rect, Vector2 finalPosition, const Handle<CanvasGroup>& group) {
    MoveIn(rect, finalPosition, PlayerCardTC_);
    FadeIn(group, {Motion::Entrance, PlayerCardTC_.Delay});
}

void MatchMakingVfx::ShowOpponentCard(const AnyObject& rect, Vector2 finalPosition, const Handle<CanvasGroup>& group) {
    MoveIn(rect, finalPosition, OpponentCardTC_);
    FadeIn(group, {Motion::Entrance, OpponentCardTC_.Delay});
}

void MatchMakingVfx::ShowVersusLine(const AnyObject& rect, Vector2 finalPosition) {
    MoveIn(rect, finalPosition, VersusLineTC_, EaseType::OutCirc);
}

void MatchMakingVfx::ShowVersusCard(const AnyObject& rect, Vector2 /*finalSize*/) {
    // Grows from the scale the card has at that moment, so the caller must have shrunk it
    // beforehand for the bounce to show.
    MainSeq_.Insert(VersusCardBounceTC_.Delay,
                    Tweens::Scale(rect, 1.f, VersusCardBounceTC_.Duration).SetEase(EaseType::OutBounce));
}

void CountdownVfx::ShowHeader(const AnyObject& rect, Vector2 finalPosition, const Handle<CanvasGroup>& group) {
    MoveIn(rect, finalPosition, HeaderTC_);
    FadeIn(group, {0.2f, HeaderTC_.Delay});
}

}  // namespace Velkor::Quillo::Vfx
