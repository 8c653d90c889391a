#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

class DsSolidView;

/// The secret-word round's reactions to a guess, its reminder of the power-up, and its end.
class SecretWordRoundSceneView : public Component {
    REFLECTED(SecretWordRoundSceneView);

public:
    void Intro();
    void Outro(Action<> onComplete);

    /// It leaves by itself after a few seconds.
    void ShowTooltip();
    void HideTooltip();

    void WrongAnswerFeedback();
    void ValidAnswerFeedback();
    void DuplicateAnswerFeedback();
    /// Rolls the counter of guesses.
    void UpdateAmount(Action<> onComplete);

    void Win();
    void EndGameWin(Action<> onComplete = nullptr);
    void EndGameLost(Action<> onComplete = nullptr);

private:
    void ShowEndButtons(bool shown);
    void End(KinemationPreset preset, Action<> onComplete);

    Handle<KinematorBase> Kinemator_;
    Handle<KinematorBase> TooltipKinemator_;
    Handle<KinematorBase> FeedbackKinemator_;
    Handle<DsSolidView> FeedbackCircle_;
    Handle<GameObject> CompleteButtonsHolder_;
    Handle<GameObject> GameBottomContent_;
};

}  // namespace Velkor::Quillo::View
