/*
 * Keeps one row per guess in a map ordered by signed distance, with the secret word's row among
 * them, and turns that order into positions on screen. A new guess is added as a row, sent off as
 * a flying copy, sorted into place and then compared with the nearest guesses so far on either
 * side. Once the rows have reported back from a sort, the list applies the order and scrolls to
 * the secret word. The end of a round rewrites the secret word's row instead of adding another. A
 * second, small controller passes first letters and distances to the letters view.
 */
#include "quillo/controller/secret_word/guesses_holder_controller.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/strings.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/service/secret_word/i_secret_word_service.h"
#include "quillo/view/secret_word/letters_feedback_view.h"
#include "quillo/view/widgets/quillo_scroll_rect_view.h"

namespace Velkor::Quillo::Controller {

using View::KinemationPreset;

FIELD_TABLE(GuessesHolderController, (Component), RowTemplate_, GuessItemHolder_, FeedbackTemplate_,
            GuessItemFeedbackHolder_, GlowKinem_, QuilloScrollRectView_);
FIELD_TABLE(LettersFeedbackController, (Component), LettersFeedbackView_);

Handle<GuessesHolderController> GuessesHolderController::Init(const Ref<Service::ISecretWordService>& service,
                                                              Culture cultureInfo) {
    // Has to be set before the first AddRow, which uses it to put the word in title case.
    CultureInfo_ = std::move(cultureInfo);
    QuilloScrollRectView_->ForceReturnOnEndDrag = true;
    QuilloScrollRectView_->Interactable = true;
    InitialGuessItem_ = AddRow(service->GetInitialGuess());
    InitialGuessItem_->PrepareInitialGuess();
    return this;
}

bool GuessesHolderController::CheckDuplicate(int distance) {
    const auto row = GuessObjects_.find(distance);
    if (row == GuessObjects_.end()) return false;
    row->second->DuplicateFeedback();
    return true;
}

Handle<GuessItemController> GuessesHolderController::InsertNewGuess(const Ref<Domain::Guess>& guess,
                                                                    Action<> onComplete) {
    // Must come before NewGuessItem_ is overwritten, or the previous guess would stay selected.
    UnSelectNewGuess();
    // The map holds one row per distance, and a repeated distance would replace the earlier
    // handle, so callers rule out repeats with CheckDuplicate first. The row also has to be in the
    // map before Sort gives out the positions.
    NewGuessItem_ = AddRow(guess);
    SendFlyingCopy(guess, std::move(onComplete), /*isCorrectAnswer=*/false);
    Sort(/*animate=*/false);
    if (guess->Status == Domain::GuessStatus::Near) GlowKinem_->PlayAnimation(KinemationPreset::Intro);
    UpdateLowestDistances(guess->Distance);
    return NewGuessItem_;
}

void GuessesHolderController::Sort(bool animate) {
    // The count starts at the full number of rows before the first SetIndex, so rows that finish
    // at once cannot bring it to zero early. Each call has its own count, which keeps overlapping
    // sorts apart.
    const auto rowsOnTheirWay = New<std::size_t>(GuessObjects_.size());
    const auto arrive = [this, rowsOnTheirWay] {
        if (--*rowsOnTheirWay == 0) ApplyOrder();
    };
    int index = 0;
    // The map runs in ascending order: distances -12, 3 and 40 get the indices 0, 1 and 2.
    for (const auto& [distance, row] : GuessObjects_) row->SetIndex(index++, animate, Bind(this, arrive));
}

void GuessesHolderController::ApplyOrder() {
    for (const auto& [distance, row] : GuessObjects_) row->UpdateOrder();
    // Comes after the rows have updated their order, since centring reads the sibling index of the
    // secret word's row.
    CentreSecretWord(/*correctGuess=*/false);
}

// Keeps the nearest guess on each side of the secret word, which among negative distances is the
// largest. After -40, 15 and -8 the two fields hold 15 and -8; a distance of 0 changes neither.
void GuessesHolderController::UpdateLowestDistances(int distance) {
    if (distance > 0) LowestPositive_ = std::min(LowestPositive_, distance);
    if (distance < 0) LowestNegative_ = std::max(LowestNegative_, distance);
}

void GuessesHolderController::ShowCorrectAnswer(const Ref<Domain::Guess>& correct, Action<> onComplete) {
    UnSelectNewGuess();
    InitialGuessItem_->CanReceiveFeedback();
    // The row turns into the right answer when the copy lands and not before. The correct guess
    // gets no row of its own, so the map stays as it was.
    const auto showAnswer = [this, correct, onComplete] {
        InitialGuessItem_->PrepareInitialGuessRight();
        InitialGuessItem_->SetGuessText(correct->Text, CultureInfo_);
        onComplete();
    };
    SendFlyingCopy(correct, Bind(this, showAnswer), /*isCorrectAnswer=*/true);
    GlowKinem_->PlayAnimation(KinemationPreset::Intro);
    CentreSecretWord(/*correctGuess=*/true);
}

void GuessesHolderController::ShowIncorrectAnswer(const std::string& text) {
    UnSelectNewGuess();
    InitialGuessItem_->SetGuessText(text, CultureInfo_);
    InitialGuessItem_->PrepareInitialGuessWrong();
    CentreSecretWord(/*correctGuess=*/true);
}

int GuessesHolderController::GetBestAnswersSimilarity(const std::string& answer) const {
    return std::max(SimilarityAt(LowestNegative_, answer), SimilarityAt(LowestPositive_, answer));
}

int GuessesHolderController::SimilarityAt(int distance, const std::string& answer) const {
    const auto row = GuessObjects_.find(distance);
    // Covers a side without guesses too, whose field still holds its starting limit and matches no
    // row.
    if (row == GuessObjects_.end()) return 0;
    const std::u32string guessed = Strings::ToUtf32(Strings::ToUpper(row->second->Guess()->Text));
    const std::u32string secret = Strings::ToUtf32(Strings::ToUpper(answer));
    // Counts equal code points from the start, ignoring case: "casa" against "castelo" gives 3. In
    // UTF-8 an accented letter would count as several units. The comparison stops at the end of
    // the shorter word.
    return static_cast<int>(std::ranges::mismatch(guessed, secret).in1 - guessed.begin());
}

void GuessesHolderController::RevealText(const std::string& text) {
    InitialGuessItem_->PrepareInitialGuessHint();
    InitialGuessItem_->SetGuessText(text, CultureInfo_);
}

Handle<GuessItemController> GuessesHolderController::AddRow(const Ref<Domain::Guess>& guess) {
    return GuessObjects_[guess->Distance] = Instantiate(RowTemplate_, GuessItemHolder_)->Init(guess, CultureInfo_);
}

void GuessesHolderController::SendFlyingCopy(const Ref<Domain::Guess>& guess, Action<> onComplete,
                                             bool isCorrectAnswer) {
    Instantiate(FeedbackTemplate_, GuessItemFeedbackHolder_)
        ->Init(guess, CultureInfo_, GuessItemHolder_, std::move(onComplete), isCorrectAnswer);
}

void GuessesHolderController::UnSelectNewGuess() {
    if (NewGuessItem_) NewGuessItem_->UnSelect();
}

// `correctGuess` is true at the end of a round whether the player has won or lost, and false after
// a sort.
void GuessesHolderController::CentreSecretWord(bool correctGuess) {
    QuilloScrollRectView_->FocusOnIndex(InitialGuessItem_->SiblingIndex(), correctGuess);
}

Handle<LettersFeedbackController> LettersFeedbackController::Init(const Ref<Domain::LanguageContent>& content,
                                                                  const Ref<Domain::SecretWordResposta>& secretWord) {
    LettersFeedbackView_->Setup(content->Letras, secretWord->FirstLetter());
    return this;
}

void LettersFeedbackController::UpdateGuessFeedback(const Ref<Domain::Guess>& guess) {
    LettersFeedbackView_->UpdateLetter(guess->FirstLetter(), guess->Distance);
}

// Position 0 marks the letter as the secret word's own, where guesses pass their signed distance.
void LettersFeedbackController::ShowCorrectLetter(const Ref<Domain::SecretWordResposta>& secretWord) {
    LettersFeedbackView_->UpdateLetter(secretWord->FirstLetter(), /*position=*/0);
}

}  // namespace Velkor::Quillo::Controller
