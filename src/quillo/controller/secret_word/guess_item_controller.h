/*
 * Declares the controller of a guess row and that of its flying copy, both set up through an Init
 * that returns the object itself, so that creation and setup can be chained. The row keeps the
 * guess it was given and passes state changes such as selection, hints and ordering straight to
 * its view. The copy contains a complete row controller and adds the flight and its own removal.
 */
#pragma once

#include "base/culture.h"
#include "quillo/domain/secret_word/guess.h"
#include "quillo/view/secret_word/guess_item_view.h"

namespace Velkor::Quillo::Engine {
// A declaration is enough here because only handles to this type appear below, whereas the inline
// methods call into GuessItemView and need its full header.
class TextController;
}

namespace Velkor::Quillo::View {
class GuessItemFeedbackView;
}

namespace Velkor::Quillo::Controller {

namespace SecretWordExtensions {

View::GuessItemView::GuessStatus ToViewStatus(Domain::GuessStatus status);

}

/// A guess on a row: the word, and how many words lie between it and the secret word.
class GuessItemController : public Component {
    REFLECTED(GuessItemController);

public:
    Handle<GuessItemController> Init(const Ref<Domain::Guess>& guess, const Culture& culture);
    /// In title case.
    void SetGuessText(const std::string& text, const Culture& culture);
    // The guess from the last Init. SetGuessText changes the label alone, so a row whose text has
    // been replaced still returns its original guess here.
    const Ref<Domain::Guess>& Guess() const { return Guess_; }

    void PrepareInitialGuess() { GuessItemView_->PrepareInitialGuess(); }
    void PrepareInitialGuessHint() { GuessItemView_->PrepareInitialGuessHint(); }
    void PrepareInitialGuessRight() { GuessItemView_->PrepareInitialGuessRight(); }
    void PrepareInitialGuessWrong() { GuessItemView_->PrepareInitialGuessWrong(); }
    void DuplicateFeedback() { GuessItemView_->DuplicateFeedback(); }
    void CanReceiveFeedback() { GuessItemView_->CanReceiveFeedback(); }
    void Select() { GuessItemView_->Select(); }
    void UnSelect() { GuessItemView_->UnSelect(); }
    // The list counts one `onComplete` per row to learn when a sort has finished, so the view has
    // to run it for each row, animated or not.
    void SetIndex(int index, bool animate, Action<> onComplete) {
        GuessItemView_->SetIndex(index, animate, std::move(onComplete));
    }
    void UpdateOrder() { GuessItemView_->UpdateOrder(); }

    Handle<Engine::TextController> PositionTextController;

private:
    Handle<Engine::TextController> GuessTextController_;
    Handle<View::GuessItemView> GuessItemView_;
    Ref<Domain::Guess> Guess_;
};

/// The copy of a guess that flies to its row, and goes once it has landed.
class GuessItemFeedbackController : public Component {
    REFLECTED(GuessItemFeedbackController);

public:
    Handle<GuessItemFeedbackController> Init(const Ref<Domain::Guess>& guess, const Culture& culture,
                                             const AnyObject& newParent, Action<> onComplete, bool isCorrectAnswer);
    void DestroyMe() { DestroyObject(); }

private:
    Handle<GuessItemController> GuessItemController_;
    Handle<View::GuessItemFeedbackView> GuessItemFeedbackView_;
};

}  // namespace Velkor::Quillo::Controller
