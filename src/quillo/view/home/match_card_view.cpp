/*
 * Dresses a match's card for its type and connects its click. Setup stores the type before SetCard
 * reads it, then swaps the button's callback. Shake and SetInteractable work on the card without
 * changing its type.
 */
#include "quillo/view/home/match_card_view.h"

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/vfx/navigation_vfx.h"
#include "quillo/view/design_system/ds_views.h"
#include "quillo/view/widgets/counter_views.h"

namespace Velkor::Quillo::View {

namespace {

// Colour tokens.
constexpr auto StatesGroup = "1";
constexpr auto YourTurnColor = "0";
constexpr auto WaitingColor = "2";

}  // namespace

FIELD_TABLE(MatchCardView, (Component), MatchCardVfx_, CardRect_, Background_, FooterText_, WaitingText_, ExpireText_,
            NotificationView_, Button_);

void MatchCardView::Setup(MatchCardType matchCard, Action<> callback) {
    MatchCard_ = matchCard;
    SetCard();
    // The old callback must be removed while OnClick_ still holds it. If OnClick_ were overwritten
    // first, the old one would stay on the button and a click would run both.
    Button_->OnClick.Remove(OnClick_);
    OnClick_ = std::move(callback);
    Button_->OnClick.Add(OnClick_);
}

void MatchCardView::SetCard() {
    // A finished match counts as the player's move. Poke is neither the player's move nor waiting:
    // it takes the waiting colour and hides the expiry text, but keeps the footer and not the
    // waiting text.
    const bool isPlayersMove = MatchCard_ == MatchCardType::YourTurn || MatchCard_ == MatchCardType::Result;
    const bool isWaiting = MatchCard_ == MatchCardType::WaitingOpponent;
    ExpireText_->SetActive(isPlayersMove);
    Background_->ShowFillColor(StatesGroup, isPlayersMove ? YourTurnColor : WaitingColor);
    FooterText_->SetActive(!isWaiting);
    WaitingText_->SetActive(isWaiting);
    NotificationView_->Setup(/*show=*/false);
    // A nudge answers with a shake instead.
    Button_->SetTransition(MatchCard_ == MatchCardType::Poke ? SelectableTransition::None
                                                             : SelectableTransition::Animation);
}

void MatchCardView::SetInteractable(bool interactable) {
    Button_->SetInteractable(interactable);
}

void MatchCardView::Shake() {
    MatchCardVfx_->Shake(CardRect_);
}

}  // namespace Velkor::Quillo::View
