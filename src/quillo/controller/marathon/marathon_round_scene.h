#pragma once

#include <optional>
#include <string>

#include "base/culture.h"
#include "quillo/controller/marathon/marathon_scene_data.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/timer/countdown_timer_controller.h"

namespace Velkor::Quillo::Domain {
class Custo;
class MarathonConfig;
class MarathonPartida;
class MarathonRodada;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class HintButtonController;
class IAudioManager;
class LoadingIconController;
class MainButtonController;
class SmallButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Tamsel::Corvex::Kinem {
class KinematorBase;
}

namespace Velkor::Quillo::View {
class LetterHolderView;
class MarathonRoundItemView;
class TimeBarView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class GameplayToolTipController;
class MarathonCorrectAnswerTriggerTutorialController;
class MarathonRoundOnboardingTutorialController;
class MarathonScoreHolderController;
class NativeKeyboardController;
class NativeKeyboardInputController;
class SkinSetupController;

/// A marathon run: one word after another against the clock. The server judges each answer and says how much time is
/// left, and the clock stands still while it does.
class MarathonRoundScene : public NavigableBaseScene<MarathonRoundSceneData>, public ICountdownListener {
    REFLECTED(MarathonRoundScene);

public:
    Task<> DidLoad() override;
    Task<> WillAppear() override;
    Task<> DidAppear() override;
    Task<> DidPause() override;
    Task<> DidResume() override;
    void OnBackClick() override;

    void OnTimePassed(TimeSpan elapsed, bool isNextSecond, TimeSpan remaining) override;
    void OnTimerStopped() override { FinishMarathonRound(); }

private:
    void SetupButtons();
    void SetupKeyboard();
    bool InTutorial() const;

    // Starting.
    Task<> StartGameplay();
    void OnKeyboardStateChanged(bool open, float keyboardFraction);
    void FitAvailableArea(bool keyboardOpen);
    void StartGame();
    void NextWord();
    void ShowCurrentRound();

    // Typing.
    std::string Validate(const Handle<NativeKeyboardInputController>& input, const std::string& text);
    std::string SilentValidate(const std::string& text) const;
    void OnKeyboardValueChanged(const std::string& text);
    void EraseInputFieldContent();
    void FocusEndOfText();

    // Answering.
    void OnClickSubmit();
    void SubmitWord(const std::string& word, Action<> followUp = nullptr);
    Task<> ValidateRodada(std::string word, Action<> followUp);
    void TrackFirstWord();
    /// What the server made of an answer, and whether it began with the round's letter.
    struct Verdict {
        bool Accepted = false;
        bool WrongLetter = false;
        bool Rare = false;
        bool Right() const { return Accepted && !WrongLetter; }
    };
    Verdict Judge(const std::string& word, const Domain::MarathonRodada& answered) const;
    void CountAnswer(const Domain::MarathonRodada& answered, bool right);
    void ShowVerdict(const Verdict& verdict);
    void OnError(bool wrongLetter);
    void OnCorrectAnswer(bool rare);

    // Power-ups.
    void OnSkipClick();
    /// What the skip cost, or null when the player could not pay.
    Ref<Domain::Custo> PayForSkip();
    Task<> OnHintClick();
    Ref<Domain::Custo> HintCost() const;
    void ShowHint();

    // Ending.
    void FinishMarathonRound();
    void FinishMarathon();
    void ReturnHomeFallback();
    void ReleaseKeyboard();

    Handle<MarathonScoreHolderController> ScoreHolder_;
    Handle<View::TimeBarView> TimeBar_;
    Handle<Engine::TextController> TimeBarText_;
    Handle<Engine::TextController> TimeBarTimerText_;
    Handle<Engine::TextController> LetterText_;
    Handle<Engine::MainButtonController> SkipButton_;
    Handle<Engine::HintButtonController> HintButtonController_;
    Handle<Engine::MainButtonController> NextButton_;
    /// Shows designers where the keyboard will be.
    Handle<GameObject> DebugKeyboard_;
    Handle<RectTransform> AvailableArea_;
    Handle<CountdownTimerController> CountdownTimerController_;
    Handle<View::MarathonRoundItemView> MarathonRoundView_;
    Handle<Engine::LoadingIconController> Loading_;
    Handle<NativeKeyboardInputController> NativeKeyboardInput_;
    Handle<NativeKeyboardController> NativeKeyboardController_;
    Handle<SkinSetupController> SkinSetupController_;
    Handle<View::LetterHolderView> LetterHolderView_;
    Handle<GameplayToolTipController> GameplayToolTipController_;
    Handle<MarathonRoundOnboardingTutorialController> MarathonRoundOnboardingTutorial_;
    Handle<MarathonCorrectAnswerTriggerTutorialController> MarathonCorrectAnswerTutorial_;
    Handle<Tamsel::Corvex::Kinem::KinematorBase> SceneKinemator_;
    Handle<Engine::SmallButtonController> EraseTextButtonController_;

    /// Replaced after every answer.
    Ref<Domain::MarathonPartida> Partida_;
    Ref<Domain::Marathon> Marathon_;
    Ref<Domain::MarathonConfig> Config_;
    Culture CultureInfo_ = Culture::Invariant();
    Handle<Engine::IAudioManager> AudioManager_;

    bool Started_ = false;
    bool IsSubmitting_ = false;
    bool IsFetchingHint_ = false;
    /// The server has had an answer of this visit, and so knows of the run.
    bool FirstWord_ = false;
    /// The time is up or the player has quit. An answer that is being judged is still waited for.
    bool Ending_ = false;
    bool HasFreeSkip_ = false;
    /// Of the next skip that is paid for.
    Ref<Domain::Custo> CurrentPowerUpCost_;
    /// What the clock had left when the last answer was sent.
    TimeSpan TempoUltimaRodada_;
    /// The hint bought for the current word.
    std::optional<std::string> Dica_;

    int CurrentStreak_ = 0;
    int BestStreak_ = 0;
    int CorrectAnswers_ = 0;
    int TotalCategories_ = 0;
    int SkipsUsed_ = 0;
};

}  // namespace Velkor::Quillo::Controller
