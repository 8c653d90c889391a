#pragma once

#include <limits>
#include <map>

#include "quillo/controller/secret_word/guess_item_controller.h"

namespace Velkor::Quillo::Domain {
class LanguageContent;
class SecretWordResposta;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class ISecretWordService;
}

namespace Velkor::Quillo::View {
class LettersFeedbackView;
class QuilloScrollRectView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

/// The guesses so far in alphabetical order, with the secret word's row in its place among them.
class GuessesHolderController : public Component {
    REFLECTED(GuessesHolderController);

public:
    Handle<GuessesHolderController> Init(const Ref<Service::ISecretWordService>& service, Culture cultureInfo);

    /// Whether the word at that distance has been guessed before; its row then shakes.
    bool CheckDuplicate(int distance);
    /// `onComplete` runs when the guess has flown to its row.
    Handle<GuessItemController> InsertNewGuess(const Ref<Domain::Guess>& guess, Action<> onComplete);
    void Sort(bool animate);
    void UpdateLowestDistances(int distance);

    void ShowCorrectAnswer(const Ref<Domain::Guess>& correct, Action<> onComplete);
    void ShowIncorrectAnswer(const std::string& text);
    /// How many leading letters the nearest guesses already share with the answer.
    int GetBestAnswersSimilarity(const std::string& answer) const;
    /// Shows how the secret word begins.
    void RevealText(const std::string& text);

    /// The secret word's row.
    Handle<GuessItemController> InitialGuessItem() const { return InitialGuessItem_; }

private:
    Handle<GuessItemController> AddRow(const Ref<Domain::Guess>& guess);
    void SendFlyingCopy(const Ref<Domain::Guess>& guess, Action<> onComplete, bool isCorrectAnswer);
    void UnSelectNewGuess();
    void ApplyOrder();
    void CentreSecretWord(bool correctGuess);
    int SimilarityAt(int distance, const std::string& answer) const;

    Handle<GuessItemController> RowTemplate_;
    Handle<RectTransform> GuessItemHolder_;
    Handle<GuessItemFeedbackController> FeedbackTemplate_;
    Handle<RectTransform> GuessItemFeedbackHolder_;
    Handle<View::KinematorBase> GlowKinem_;
    Handle<View::QuilloScrollRectView> QuilloScrollRectView_;

    /// By their distance from the secret word, which is the order of the list.
    std::map<int, Handle<GuessItemController>> GuessObjects_;
    Handle<GuessItemController> InitialGuessItem_;
    Handle<GuessItemController> NewGuessItem_;
    int LowestPositive_ = std::numeric_limits<int>::max();
    int LowestNegative_ = std::numeric_limits<int>::min();
    Culture CultureInfo_;
};

/// Tells the alphabet strip what each guess has ruled out.
class LettersFeedbackController : public Component {
    REFLECTED(LettersFeedbackController);

public:
    Handle<LettersFeedbackController> Init(const Ref<Domain::LanguageContent>& content,
                                           const Ref<Domain::SecretWordResposta>& secretWord);
    void UpdateGuessFeedback(const Ref<Domain::Guess>& guess);
    void ShowCorrectLetter(const Ref<Domain::SecretWordResposta>& secretWord);

private:
    Handle<View::LettersFeedbackView> LettersFeedbackView_;
};

}  // namespace Velkor::Quillo::Controller
