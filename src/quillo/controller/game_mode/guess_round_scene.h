#pragma once

#include "base/culture.h"
#include "base/event.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"

namespace Velkor::Quillo::Domain {
class Custo;
class Despesa;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IQuilloAnalyticsService;
class IQuilloBaseBannerService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Controller {

class BannerController;
class ContainerLoadingController;
class NativeKeyboardController;
class NativeKeyboardInputController;

/// What the secret-word and consensus rounds share. The player types one guess at a time for the server to judge, buys
/// help with coins, and when play is over goes on to the result. There is no clock.
class GuessRoundScene : public NavigableScene {
    REFLECTED(GuessRoundScene);

public:
    Task<> DidDisappear() override;
    void OnBackClick() override;
    int SortingOrderRequiredSpace() const override { return 4; }

    // The screen's tutorials work the input through these. They do nothing once play has ended.
    void StartGameplay();
    void SetSubmitEnabled(bool enabled);
    void SetInputActivated(bool activated);
    void FocusOnInput();
    void OpenKeyboard();

    /// For every guess that is sent, before its verdict.
    Event<> OnSubmitEventInvoked;
    /// The round tutorial's step that the next submit ends, and its removal.
    void SubscribeSubmitToFinishTutorialSteps(const Action<>& finishStep) { OnSubmitEventInvoked.Add(finishStep); }
    void UnsubscribeSubmitToFinishingTutorialSteps(const Action<>& finishStep) {
        OnSubmitEventInvoked.Remove(finishStep);
    }
    /// The input row, which is destroyed when play ends.
    Handle<GameObject> InputContent;

protected:
    struct RoundSetup {
        int HeaderSortingOrder;
        std::string MatchLanguageCode;
        /// The width at the right of the input that the text leaves free.
        int FieldGap;
        Ref<Service::IQuilloBaseBannerService> BannerService;
    };

    /// Has the server judge a guess; clears IsSubmitting once that is settled.
    virtual Task<> ValidateGuess(std::string guess) = 0;
    /// The player has confirmed giving up.
    virtual void OnQuit() = 0;
    /// Ends the match on the server and opens its result.
    virtual Task<> ProceedToMatchResultScene() = 0;
    virtual void OnReportWordClicked() = 0;
    /// The match's spendings of which the server has not been told.
    virtual std::vector<Ref<Domain::Despesa>> UnsentSpendings() const = 0;
    virtual void OnSpendingsSent() = 0;
    /// Whether guesses and power-ups are taken now.
    virtual bool TakesMoves() const { return !IsSubmitting && !GameplayEnded; }

    void SetUpRound(const RoundSetup& setup);
    void StartBanner();
    void ResumeInput();
    /// Skipping gives the guess up.
    Task<> OfferToResend(const ServiceResponse<>& response, const std::string& guess);
    /// Null when the wallet falls short, and the player is then offered coins.
    Ref<Domain::Despesa> FazerDespesa(const Ref<Domain::Custo>& custo);

    /// Takes the keyboard and the input row away for good.
    void EndPlay();
    /// Gives the keyboard's room back, and lets the player go on.
    void OfferToContinue();
    /// After a failed end of the match; skipping goes home without a result.
    Task<> OfferToEndAgain(const ServiceResponse<>& response);
    /// After a successful one, which must not be sent twice.
    void OnMatchClosed();

    Ref<Service::IQuilloAnalyticsService> Analytics() const;

    Handle<NativeKeyboardInputController> NativeKeyboardInput;
    Handle<Controller::ContainerLoadingController> ContainerLoadingController;
    Handle<Engine::SmallButtonController> ReportButton;
    Handle<Engine::IAudioManager> AudioManager;
    /// Of the interface's language.
    Culture CultureInfo;
    bool IsSubmitting = false;
    bool GameplayEnded = false;

private:
    void SetUpKeyboard(const RoundSetup& setup);
    Task<> AfterAppear();
    void OnKeyboardStateChanged(bool open, float keyboardPercent);
    void StartGame();
    void UpdateAvailableArea();
    void UpdateSubmitButtonState();
    void PauseInput();
    void OnClickSubmit();
    void ClearSubmitInputField();
    void ResetValidation();
    void ConfirmQuit();
    void Continue();
    void ReturnHomeFallback();

    /// Holds the input row, and waits inactive for the keyboard.
    Handle<RectTransform> AvailableArea_;
    /// What the tutorials point at before there is a keyboard. It shares the area's lower edge.
    Handle<RectTransform> Board_;
    Handle<NativeKeyboardController> NativeKeyboardController_;
    Handle<Engine::MainButtonController> SubmitButton_;
    Handle<Engine::MainButtonController> ContinueButton_;
    Handle<BannerController> BannerController_;

    ScheduledCall CheckKeyboardLoop_;
    bool KeyboardOpened_ = false;
    bool CanSubmit_ = false;
    bool CanContinue_ = false;
    /// A verdict that arrives meanwhile must not bring the keyboard up over the question.
    bool ConfirmingQuit_ = false;
};

}  // namespace Velkor::Quillo::Controller
