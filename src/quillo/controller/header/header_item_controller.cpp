/*
 * Runs one header counter: its number, button, feedback, sounds and, for XP, its bar. PrevValue_
 * takes the target as soon as a count starts, while the view moves the text there and calls back
 * at the end. UpdateAnimIsOn_ marks that span, and a new number or markup first finishes a running
 * count.
 */
#include "quillo/controller/header/header_item_controller.h"

#include <utility>

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/header/header_item_view.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(HeaderItemController, (Component), HeaderItemView_, FeedbackController_, Button_, ValueTextController_,
            (TimerTextController_, Optional), IncreaseSfx_, DecreaseSfx_, ClickSfx_);

void HeaderItemController::ResetButton() {
    Button_->SetInteractable(false);
    Button_->OnClick.Clear();
    HeaderItemView_->ShowButton(false);
}

// Adds a handler without clearing earlier ones, so ResetButton must come first when the button is
// reused; otherwise one click runs both callbacks.
void HeaderItemController::SetupButton(const Handle<Engine::IAudioManager>& audioManager, Action<> buttonCallback) {
    AudioManager_ = audioManager;
    HeaderItemView_->ShowButton(static_cast<bool>(buttonCallback));
    Button_->SetInteractable(static_cast<bool>(buttonCallback));
    Button_->OnClick.Add(Bind(this, [this, buttonCallback] {
        buttonCallback();
        PlaySound(ClickSfx_);
    }));
}

void HeaderItemController::UpdateCurrency(int newValue, bool firstTimeSetup) {
    // A first setup goes on even with an equal value, because the text still has to be written.
    if (!firstTimeSetup && newValue == PrevValue_) return;
    FinishCounting();
    // From 100, a call with 130 shows a feedback of 30 and counts from 100 to 130. AddCurrency(20)
    // during that count leads to 150, because PrevValue_ is already 130.
    const int oldValue = std::exchange(PrevValue_, newValue);
    if (firstTimeSetup) return ValueTextController_->SetNumber(newValue);

    UpdateAnimIsOn_ = true;
    PlaySound(newValue > oldValue ? IncreaseSfx_ : DecreaseSfx_);
    FeedbackController_->ShowFeedback(newValue - oldValue);
    HeaderItemView_->UpdateText(oldValue, newValue, Bind(ValueTextController_, &Engine::TextController::SetText),
                                Bind(this, [this, newValue] {
                                    ValueTextController_->SetNumber(newValue);
                                    UpdateAnimIsOn_ = false;
                                }));
    HeaderItemView_->StartCollectAnimation();
}

// Finishes a running count first, or its later steps would write over the markup. PrevValue_ stays
// as it was, so UpdateCurrency with that same value and no first setup leaves the markup in place.
void HeaderItemController::UpdateText(const std::string& text) {
    FinishCounting();
    ValueTextController_->SetMarkup(text);
}

// For counters that have a TimerTextController_, which the field table marks as optional.
void HeaderItemController::UpdateTimerText(const std::string& text) {
    TimerTextController_->SetText(text);
}

void HeaderItemController::UpdateTimerText(Service::TextKey textKey) {
    TimerTextController_->SetTextKey(textKey);
}

void HeaderItemController::SetupInitialBar(int level, float percentage) {
    ValueTextController_->SetNumber(level);
    HeaderItemView_->SetupXp(percentage);
}

void HeaderItemController::UpdateBar(float percentage, Action<> onComplete) {
    PlaySound(IncreaseSfx_);
    HeaderItemView_->StartXpAnimation(percentage, std::move(onComplete));
}

void HeaderItemController::SetupXpFeedback(int amount) {
    FeedbackController_->ShowFeedback(amount);
}

void HeaderItemController::NotEnoughFeedback() {
    HeaderItemView_->NotEnoughFeedback();
}

void HeaderItemController::Highlight(bool value) {
    HeaderItemView_->Highlight(value);
}

void HeaderItemController::AddCollectFirstHitListener(Action<> listener) {
    HeaderItemView_->OnCollectFirstHit().Add(std::move(listener));
}

void HeaderItemController::PlaySound(Engine::SoundEffects sound) const {
    if (AudioManager_ && sound != Engine::SoundEffects::None) AudioManager_->PlaySound(sound);
}

// Leaves the flag alone: the end callback that UpdateCurrency hands to the view is what clears it.
void HeaderItemController::FinishCounting() {
    if (UpdateAnimIsOn_) HeaderItemView_->DudaUpdateText();
}

}  // namespace Velkor::Quillo::Controller
