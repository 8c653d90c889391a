/*
 * Fills a guess row with its word, its distance and its status, and does the same for the
 * short-lived copy that flies to the list. The copy holds a row controller of its own and
 * initialises it first, so both look alike, then leaves the flight to its feedback view. When the
 * view reports the landing, the caller's callback runs and the copy destroys itself.
 */
#include "quillo/controller/secret_word/guess_item_controller.h"

#include "base/field_table.h"
#include "base/strings.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/secret_word/guess_item_feedback_view.h"

namespace Velkor::Quillo::Controller {

using ViewStatus = View::GuessItemView::GuessStatus;

FIELD_TABLE(GuessItemController, (Component), GuessTextController_, PositionTextController, GuessItemView_);
FIELD_TABLE(GuessItemFeedbackController, (Component), GuessItemController_, GuessItemFeedbackView_);

ViewStatus SecretWordExtensions::ToViewStatus(Domain::GuessStatus status) {
    switch (status) {
        case Domain::GuessStatus::Far:
            return ViewStatus::Far;
        case Domain::GuessStatus::OnTheWay:
            return ViewStatus::OnTheWay;
        case Domain::GuessStatus::Near:
            return ViewStatus::Near;
        case Domain::GuessStatus::Correct:
            return ViewStatus::Correct;
        // A status without a counterpart in the view becomes Unknown here, so a new domain status
        // needs its own case to be told apart.
        default:
            return ViewStatus::Unknown;
    }
}

Handle<GuessItemController> GuessItemController::Init(const Ref<Domain::Guess>& guess, const Culture& culture) {
    Guess_ = guess;
    SetGuessText(guess->Text, culture);
    // The label shows the size of the distance without its sign, while the view gets the signed
    // value: for -7 the player reads 7 and the view receives -7.
    PositionTextController->SetNumber(std::abs(guess->Distance));
    GuessItemView_->Init(SecretWordExtensions::ToViewStatus(guess->Status), guess->Distance);
    return this;
}

void GuessItemController::SetGuessText(const std::string& text, const Culture& culture) {
    GuessTextController_->SetText(Strings::ToTitleCase(text, culture));
}

Handle<GuessItemFeedbackController> GuessItemFeedbackController::Init(const Ref<Domain::Guess>& guess,
                                                                      const Culture& culture,
                                                                      const AnyObject& newParent, Action<> onComplete,
                                                                      bool isCorrectAnswer) {
    GuessItemController_->Init(guess, culture);
    const auto land = [this, onComplete] {
        // The callback runs while the copy still exists; destruction comes last because nothing
        // here may touch the copy after it.
        onComplete();
        DestroyMe();
    };
    GuessItemFeedbackView_->Setup(guess->Distance, SecretWordExtensions::ToViewStatus(guess->Status), newParent,
                                  Bind(this, land), isCorrectAnswer);
    return this;
}

}  // namespace Velkor::Quillo::Controller
