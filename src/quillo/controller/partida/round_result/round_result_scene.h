/*
 * Declares the round result screen, a scene driven by its lifecycle overrides: loading prepares
 * it, appearing plays the result as a chain of awaited Show tasks, and the end of an overlay gives
 * control back. The On and Open methods answer the player's taps, and SetSceneInteraction decides
 * when the controls take them.
 */
#pragma once

#include <vector>

#include "quillo/controller/partida/match_result_scene.h"

namespace Velkor::Quillo::Domain {
class Resposta;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
}

namespace Velkor::Quillo::View {
class RoundResultView;
}

namespace Velkor::Quillo::Controller {

class ProfileInfoModalController;
class ResponseItem;
class ResultController;
class RevealAnswersController;
class RoundResultOnboardingTutorialController;
class RoundResultTriggerTutorialController;

/// How a round came out: both players' answers, judged one by one, then the winner and the prize.
class RoundResultScene : public Tamsel::Engine::WithSceneData<RoundResultSceneData, MatchResultScene> {
    REFLECTED(RoundResultScene);

public:
    Task<> DidLoad() override;
    /// Lasts until the winner has been shown.
    Task<> WillAppear() override;
    Task<> DidAppear() override;
    Task<> OnOverlayExit() override;
    Task<> WillDisappear() override;
    void OnBackClick() override;

private:
    void TrackRound();
    void TrackLadderRound(const Ref<Domain::PartidaLadder>& partida) const;
    void InitControls();
    void CreateAnswerRows();
    void SetSceneInteraction(bool isInteractable);

    Task<> ShowVerdicts();
    Task<> ShowRareAnswers();
    Task<> ShowEndResult();
    bool ShowsRewardInHeader() const;
    void ShowReward();
    // Ends the prize display in the header; until then ShowReward leaves interaction off.
    void OnLevelUpAnimationEnded() override;

    void OnContinueClick();
    void OpenGameScore();
    bool LeadsToGameScore() const;
    // The new match takes the place of this scene instead of lying over it.
    void JoinRandomMatch(const Ref<MatchMakingSceneData>& matchMaking) override { Replace(matchMaking); }
    void OnReportWordClicked(const Ref<Domain::Categoria>& categoria, const Ref<Domain::Resposta>& resposta);
    void OpenProfileModal();
    void OpenReportScene();
    void OpenInfoModal();
    // Serves as its own retry action, so it has to bear being run again after a failed request.
    Task<> RevelarRespostas();

    Handle<RectTransform> AnswerHolder_;
    // Copied once for each category of the round, under AnswerHolder_.
    Handle<ResponseItem> ResponseItemTemplate_;
    Handle<Engine::ButtonController> ContinueButton_;
    Handle<Engine::ButtonController> InfoButton_;
    Handle<ResultController> ResultController_;
    Handle<View::RoundResultView> RoundResultView_;
    Handle<RevealAnswersController> RevealAnswersController_;
    Handle<ProfileInfoModalController> ProfileInfoModalController_;
    Handle<RoundResultOnboardingTutorialController> OnboardingTutorialController_;
    Handle<RoundResultTriggerTutorialController> TriggerTutorialController_;

    // Filled by CreateAnswerRows in the order of the round's categories.
    std::vector<Handle<ResponseItem>> ResponseItensList_;
    // Stays false while the result is played out, so that back can't leave early.
    bool CanContinue_ = false;
    /// The screen has been loaded again, on the way back from the opponent's profile.
    bool FromProfile_ = false;
};

}  // namespace Velkor::Quillo::Controller
