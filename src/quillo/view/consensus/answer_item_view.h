#pragma once

#include "base/enum.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class HorizontalLayoutGroup;
}

namespace Velkor::Quillo::View {

class TextLoopView;

/// The badge of a hidden word: its points, a tick or a cross.
class ConsensusScoreHolderView : public Component {
    REFLECTED(ConsensusScoreHolderView);

public:
    NESTED_ENUM(ScoreType, Score = 0, Right, Wrong);

    void ShowScore(ScoreType scoreType);

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<DsLayoutChanger> LayoutChanger_;
    Handle<KinematorBase> ScoreKinemator_;
};

/// The cell of a hidden word.
class AnswerItemView : public Component {
    REFLECTED(AnswerItemView);

public:
    void ShowScore(ConsensusScoreHolderView::ScoreType scoreType) { ScoreHolder_->ShowScore(scoreType); }
    /// The player found the word.
    void ShowCorrectAnswer(Action<> onComplete);
    /// The player missed it.
    void RevealAnswer();
    /// Has a word that is too long for the cell scroll, once the layout has settled.
    void UpdateTextLoop();
    /// Cuts short what the cell is playing, whose callback then never runs.
    void CancelFeedbackAnimation();
    void PowerUpHint();
    void PowerUpWordLength();
    void ShakeAnswer();
    void SetOneColumnLayout(bool oneColumn);

private:
    void HoldTextStill();
    void CheckTextLoopAfter(float seconds);

    Handle<HorizontalLayoutGroup> HorizontalLayout_;
    Handle<ConsensusScoreHolderView> ScoreHolder_;
    Handle<KinematorBase> AnswerKinem_;
    Handle<KinematorBase> TextKinem_;
    Handle<TextLoopView> TextLoopView_;
};

}  // namespace Velkor::Quillo::View
