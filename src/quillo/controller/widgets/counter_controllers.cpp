/*
 * Joins number labels to the views that animate them. For a count, the controller passes the view
 * a start, an end, a method that writes a value into the label and a completion step. The badge
 * and the rare tag also remember their amount as the start of the next count, but the badge stores
 * it on completion and the tag before the count begins.
 */
#include "quillo/controller/widgets/counter_controllers.h"

#include "base/field_table.h"
#include "quillo/view/widgets/counter_views.h"
#include "quillo/view/widgets/prize_views.h"

namespace Velkor::Quillo::Controller {

using Domain::PremioType;

FIELD_TABLE(CircleNotificationController, (Component), NotificationCounter_, NotificationView_);

void CircleNotificationController::Setup(int currentNotificationAmount) {
    CurrentNotificationAmount_ = currentNotificationAmount;
    UpdateTextAmount(currentNotificationAmount);
    NotificationView_->Setup(currentNotificationAmount > 0);
}

void CircleNotificationController::OnShowNotification(int amount) {
    if (amount == CurrentNotificationAmount_) return;
    // From 3 to 0 the badge is already visible, so it counts down and SaveUpdateAmount hides it.
    // From 0 to 3 it first has to appear, and the count runs as the callback of Show.
    if (CurrentNotificationAmount_ > 0) return CountTo(amount);
    NotificationView_->Show(Bind(this, [this, amount] { CountTo(amount); }));
}

void CircleNotificationController::CountTo(int amount) {
    NotificationView_->UpdateAmount(CurrentNotificationAmount_, amount,
                                    Bind(this, &CircleNotificationController::UpdateTextAmount),
                                    Bind(this, [this, amount] { SaveUpdateAmount(amount); }));
}

void CircleNotificationController::SaveUpdateAmount(int amount) {
    CurrentNotificationAmount_ = amount;
    // An inactive badge completes its count without having shown a step of it.
    UpdateTextAmount(amount);
    if (amount < 1) NotificationView_->Hide();
}

void CircleNotificationController::OnHideNotification() {
    // Goes to 0 without a count: the stored amount, the label and the view change in one call.
    SaveUpdateAmount(0);
}

FIELD_TABLE(FeedbackController, (Component), FeedbackTextController_, FeedbackView_);

void FeedbackController::ShowFeedback(int amount) {
    if (amount == 0) return;
    // A negative number brings its own minus sign, so 5 gives "+5" and -5 gives "-5".
    FeedbackTextController_->SetText(Strings::Format(amount > 0 ? "+{0}" : "{0}", amount));
    if (amount > 0) return FeedbackView_->PositiveFeedback();
    FeedbackView_->NegativeFeedback();
}

FIELD_TABLE(PrizeCardController, (Component), QuantityText_, XpIconText_, PrizeCardView_, TextAnimView_);

void PrizeCardController::Setup(PremioType type, int quantity) {
    using Prize = View::PrizeCardView::Prize;
    XpIconText_->SetActive(type == PremioType::Xp);
    // Types other than Coins and Xp fall through to the gems look.
    PrizeCardView_->SetPrize(type == PremioType::Coins ? Prize::Coins
                             : type == PremioType::Xp  ? Prize::Xp
                                                       : Prize::Gems);
    TextAnimView_->UpdateText(0, quantity, Bind(this, &PrizeCardController::UpdatePrizeText),
                              Bind(this, [this, quantity] { UpdatePrizeText(quantity); }));
    UpdatePrizeText(quantity);
}

FIELD_TABLE(RareNumberedTagController, (Component), RareNumberedTagView_, TextController_);

void RareNumberedTagController::SetupRare(int amount, const Handle<Engine::IAudioManager>& audioManager) {
    AudioManager_ = audioManager;
    Amount_ = amount;
    TextController_->SetNumber(amount);
    RareNumberedTagView_->SetupComponent(amount);
}

void RareNumberedTagController::Show(Action<> onComplete) {
    RareNumberedTagView_->ShowComponent(std::move(onComplete));
}

void RareNumberedTagController::UpdateRare(int newAmount, Action<> onComplete) {
    // The exchange hands the view the old amount while storing the new one. Going from 3 to 5
    // passes 3 and 5 and leaves Amount_ at 5, so an update to 6 during the count starts from 5.
    RareNumberedTagView_->UpdateRare(std::exchange(Amount_, newAmount), newAmount,
                                     Bind(this, &RareNumberedTagController::OnCounted), std::move(onComplete));
}

void RareNumberedTagController::OnCounted(int value) {
    if (AudioManager_) AudioManager_->PlaySound(Engine::SoundEffects::PalavraRaraScore);
    TextController_->SetNumber(value);
}

}  // namespace Velkor::Quillo::Controller
