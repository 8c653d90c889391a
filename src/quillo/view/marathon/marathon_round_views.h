#pragma once

#include <string>

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Engine {
class IAudioManager;
enum class Musics : int;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {

class DsSolidView;

/// The bar of the time left in a run. It turns anxious, music and all, when little is left.
class TimeBarView : public Component {
    REFLECTED(TimeBarView);

public:
    void Setup(const Handle<Engine::IAudioManager>& audioManager);
    /// As a fraction of a run's full time; it may be above 1.
    void SetTime(float percentage);
    void AddTime();

private:
    enum class animState { Positive, Negative };

    void SetFill(float percentage);
    Action<> MusicChange(Engine::Musics music);

    Handle<KinematorBase> TimeBarKinem_;
    Handle<KinematorBase> KinemTimeCircle_;
    float MinPercentage_ = 0.25f;
    Handle<KinematorBase> TimerTextKinem_;

    animState AnimState_ = animState::Positive;
    Handle<RectTransform> TimeBarRect_;
    Handle<Engine::IAudioManager> AudioManager_;
};

/// The card with the category and the answer being typed.
class MarathonRoundItemView : public Component {
    REFLECTED(MarathonRoundItemView);

public:
    NESTED_ENUM(ValidAnswer, Wrong = 0, Correct, Rare);

    void SetupNewRound(const std::string& categoryName, bool oneWordAnswer);
    /// Shows nothing, and never calls back, while another movement of the card runs.
    void ValidateAnswer(ValidAnswer answer, Action<> onAnimationEnd = nullptr);
    void PlayLoadingFeedback();
    void SkipFeedback();
    void OneWordIconShake();
    /// `updateHint` is the moment to fill the field. While a hint is playing, only that action is replaced.
    void ShowHint(const std::string& hint, Action<> updateHint);

private:
    Handle<DsSolidView> ValidateCircle_;
    Handle<KinematorBase> MarathonRoundItemKinem_;
    Handle<TextLabel> CategoryText_;
    Handle<KinematorBase> OneWordIcon_;
    Handle<KinematorBase> HintVfxKinem_;
    Handle<TextLabel> AnswerText_;
    Handle<TextLabel> VfxText_;

    bool IsPlayingHint_ = false;
    Action<> UpdateHint_;
};

/// The tile with the letter to answer with.
class LetterHolderView : public Component {
    REFLECTED(LetterHolderView);

public:
    void WrongLetterFeedback();
    void SkipFeedback();

private:
    Handle<KinematorBase> LetterKinemator_;
};

/// Gives the circle behind a verdict the colour of a right or a wrong answer.
void ShowVerdictColor(DsSolidView& circle, bool correct);

}  // namespace Velkor::Quillo::View
