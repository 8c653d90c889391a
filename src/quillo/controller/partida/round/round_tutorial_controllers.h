#pragma once

#include <vector>

#include "base/time_span.h"
#include "quillo/controller/tutorial/base_tutorial_controller.h"
#include "quillo/domain/gameplay/game_mode.h"

namespace Velkor {
class Canvas;
}

namespace Velkor::Quillo::Domain {
class PowerUpConfig;
class RodadaJogavel;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IQuilloAnalyticsService;
class ITextService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Controller {

class CategoriesHolderController;
class CountdownTimerController;
class RoundItemController;
class RoundScene;

/// Guides a new player's round: the rows before the clock starts, and the lever once every row has been visited.
class RoundOnboardingTutorialController : public BaseOnboardingTutorialController {
    REFLECTED(RoundOnboardingTutorialController);

public:
    void Init(const Ref<Service::ITutorialService>& tutorialService,
              const Weak<Service::IQuilloAnalyticsService>& analyticsService, const Handle<Canvas>& canvas,
              const Handle<RoundScene>& roundScene, int categoriesCount, TimeSpan minRoundTime,
              const Handle<Engine::IAudioManager>& audioManager, const Handle<Tamsel::Engine::BackManager>& backManager,
              Domain::GameMode gameMode);
    void OnTimePassed(TimeSpan elapsed);
    void OnBackClick() override;

protected:
    void WillShow() override;
    void ShowTutorialStep() override;

private:
    void ShowFirstStep();
    void FinishFirstStep(int index);
    void OnCategorySelected(int index);
    bool CanShowSecondStep() const;
    void ShowSecondStep();
    void FinishSecondStep();

    Handle<CategoriesHolderController> CategoriesHolderController_;
    Handle<GameObject> LetterArea_;
    Handle<GameObject> Lever_;
    /// Shows how the lever is slid.
    Handle<GameObject> LeverGuide_;
    /// The balloon stands beside this, so that it leaves the lever's track in sight.
    Handle<GameObject> LeverSpot_;
    Handle<CountdownTimerController> CountdownTimerController_;

    Weak<Service::IQuilloAnalyticsService> AnalyticsService_;
    Handle<RoundScene> RoundScene_;
    Handle<Canvas> Canvas_;
    Domain::GameMode GameMode_ = Domain::GameMode::Unknown;
    TimeSpan MinRoundTime_;
    TimeSpan TimePassed_;
    /// For each row, whether it has had the focus.
    std::vector<bool> CategoriesSelected_;
    bool ShowingFirstStep_ = false;
    bool FinishedFirstStep_ = false;
    bool ShowingSecondStep_ = false;
    bool ShownSecondStep_ = false;
};

/// The two tutorials that a round shows once: a free hint at its start, and the opponent's duda at its end.
class RoundTriggerTutorialController : public BaseTriggerTutorialController {
    REFLECTED(RoundTriggerTutorialController);

public:
    void Init(const Ref<Service::ITutorialService>& tutorialService, const Weak<Service::ITextService>& textService,
              int orderInLayer, Ref<Domain::PowerUpConfig> powerUpConfig, Ref<Domain::RodadaJogavel> rodada,
              const Handle<RoundItemController>& firstRow, const Handle<Engine::IAudioManager>& audioManager,
              const Handle<Tamsel::Engine::BackManager>& backManager);
    /// The hint is no longer free.
    void ResetPowerUpsCusto();
    void OnBackClick() override;

protected:
    bool MayShow() override;
    bool CanShow() override;
    void ShowTutorialStep() override;

private:
    void ShowHint();
    void FinishHint();
    void ShowDuda();
    void FinishDuda();

    Handle<CountdownTimerController> PartidaCountdownTimerController_;
    Handle<CountdownTimerController> DudaCountdownTimerController_;
    Handle<GameObject> DudaAreaGO_;
    Handle<CategoriesHolderController> CategoriesHolderController_;

    Ref<Domain::RodadaJogavel> Rodada_;
    Handle<RoundItemController> RoundItemController_;
    Weak<Service::ITextService> TextService_;
    Ref<Domain::PowerUpConfig> PowerUpConfig_;
    bool ShowingHint_ = false;
    bool ShowingDuda_ = false;
};

}  // namespace Velkor::Quillo::Controller
