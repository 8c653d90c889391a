/*
 * Prepares and starts the entrances of the matchmaking screen and the countdown. Each has two
 * phases: Setup records where the authored elements belong and moves or hides them, and Show hands
 * those recorded targets to the effects. Setup must therefore come before Show, and the caller's
 * callback goes to the effects object before any element is animated.
 */
#include "quillo/view/round_intro/round_intro_views.h"

#include "base/field_table.h"
#include "quillo/vfx/round_intro_vfx.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(MatchMakingBackgroundView, (Component), BackgroundTopArea_, BackgroundBottomArea_, PlayerBackground_,
            OpponentBackground_);
FIELD_TABLE(MatchMakingPlayerCardView, (Component), LeagueIcon_, StreakCard_);
FIELD_TABLE(MatchMakingView, (Component), MatchMakingVfx_, MatchMakingBackgroundView_, PlayerCard_, PlayerCardCanvas_,
            PlayerCardInitialPos_, OpponentCard_, OpponentCardCanvas_, OpponentCardInitialPos_, VersusLine_,
            VersusLineInitialPos_, VersusCard_, VersusCardInitialSize_, LoadingCard_);
FIELD_TABLE(CountdownView, (Component), Header_, HeaderCanvas_, HeaderInitialPos_, TextCategories_, LetterBox_, Timer_,
            CountdownVfx_);

namespace {

/// Gives the position that it had.
Vector2 MoveAway(RectTransform& rect, Vector2 position) {
    // Read before the move, because afterwards the authored position exists only in the returned
    // value.
    const Vector2 home = rect.AnchoredPosition();
    rect.SetAnchoredPosition(position);
    return home;
}

// Changes the parent without a visible jump: size and position are read under the old parent and
// written back under the new one.
void MoveInPlace(RectTransform& rect, const AnyObject& parent) {
    const Vector2 size = rect.Size();
    const Vector3 position = rect.Position();
    rect.SetParent(parent);
    rect.SetSize(size);
    rect.SetPosition(position);
}

}  // namespace

void MatchMakingBackgroundView::Setup() {
    MoveInPlace(*PlayerBackground_, BackgroundTopArea_);
    MoveInPlace(*OpponentBackground_, BackgroundBottomArea_);
}

// Only ever hides. Outside the ladder, both objects keep the state they already have.
void MatchMakingPlayerCardView::Setup(bool isLadder) {
    if (!isLadder) return;
    LeagueIcon_->SetActive(false);
    StreakCard_->SetActive(false);
}

void MatchMakingView::Setup() {
    constexpr Vector2 BelowTheScreen{0, -90};
    LoadingCard_->SetAnchoredPosition(BelowTheScreen);
    // The backgrounds move to their halves without changing place on screen, so nothing else in
    // this method depends on it.
    MatchMakingBackgroundView_->Setup();
    // Calling Setup again before Show has brought the card back would record the starting position
    // as the final one. The same holds for the opponent's card, the line and the size of the
    // versus card.
    PlayerCardFinalPos_ = MoveAway(*PlayerCard_, PlayerCardInitialPos_);
    PlayerCardCanvas_->SetAlpha(0);
    OpponentCardFinalPos_ = MoveAway(*OpponentCard_, OpponentCardInitialPos_);
    OpponentCardCanvas_->SetAlpha(0);
    VersusCardFinalSize_ = VersusCard_->Size();
    // The versus card is the one element that animates its size, so its authored size is kept here
    // instead of a position.
    VersusCard_->SetSize(VersusCardInitialSize_);
    VersusCard_->SetLocalScale(0);
    VersusLineFinalPos_ = MoveAway(*VersusLine_, VersusLineInitialPos_);
}

void MatchMakingView::Show(Action<> callback) {
    // The callback is moved into the effects object, which is then responsible for it; this view
    // keeps no copy.
    MatchMakingVfx_->Setup(std::move(callback));
    MatchMakingVfx_->ShowPlayerCard(PlayerCard_, PlayerCardFinalPos_, PlayerCardCanvas_);
    MatchMakingVfx_->ShowOpponentCard(OpponentCard_, OpponentCardFinalPos_, OpponentCardCanvas_);
    MatchMakingVfx_->ShowVersusLine(VersusLine_, VersusLineFinalPos_);
    MatchMakingVfx_->ShowVersusCard(VersusCard_, VersusCardFinalSize_);
}

void CountdownView::Setup() {
    // Only the header travels, so only its position is recorded. The categories start transparent,
    // and the letter box and timer start at scale zero.
    HeaderFinalPos_ = MoveAway(*Header_, HeaderInitialPos_);
    TextCategories_->SetAlpha(0);
    LetterBox_->SetLocalScale(0);
    Timer_->SetLocalScale(0);
}

void CountdownView::Show(Action<> callback) {
    CountdownVfx_->Setup(std::move(callback));
    CountdownVfx_->ShowHeader(Header_, HeaderFinalPos_, HeaderCanvas_);
    CountdownVfx_->ShowTextActegories(TextCategories_);
    CountdownVfx_->ShowLetterBox(LetterBox_);
    CountdownVfx_->ShowTimer(Timer_);
}

}  // namespace Velkor::Quillo::View
