#pragma once

#include "quillo/controller/marathon/marathon_scene_data.h"
#include "quillo/controller/round_result/base_round_result.h"

namespace Velkor::Quillo::Domain {
class Despesa;
class MarathonPartida;
class MarathonPartidaResultado;
class MarathonPartidaResultadoResumo;
enum class TipoPartidaAnalyticsIdentifier : int;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class IAudioManager;
class MainButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class MarathonMatchResultsSceneView;
}

namespace Velkor::Quillo::Controller {

class MarathonResultStatsController;
class MarathonScoreHolderController;
class MarathonShareScreenController;

/// The end of a marathon run. It offers once to go on for an ad; after that it ends the run and shows its results.
class MarathonMatchResultsScene : public BaseRoundResult<MarathonMatchResultsSceneData> {
    REFLECTED(MarathonMatchResultsScene);

public:
    Task<> DidLoad() override;
    Task<> DidAppear() override;
    Task<> OnOverlayExit() override;
    Task<> WillDisappear() override;
    void OnBackClick() override;

private:
    using Resultado = Ref<Domain::MarathonPartidaResultado>;

    void OnLevelUpAnimationEnded() override;
    Task<> SetupScene();

    // The offer to go on.
    void SetContinueButtons();
    void TryContinue();
    void OnContinueAdFinished(bool didWatch);

    // The results. `seenAd` tells that the run was over on arrival, so that no offer is on the screen.
    Task<> TerminaPartida(bool seenAd);
    void SetResultsButtons(const Resultado& partidaResultado, bool seenAd);
    void ChangeButtonsLayout(const Resultado& partidaResultado);
    void ShowPrize(const Resultado& partidaResultado);
    void OnResultsShown(const Resultado& partidaResultado);
    void PlayMatchResultSound(int palavrasCorretas);
    void TryPlayAgain(const Resultado& resultado);
    void OpenNewMarathon(const Ref<Domain::Despesa>& despesa);

    void OpenCountdown(const Ref<MarathonRoundSceneData>& round, const Ref<Domain::Despesa>& despesa,
                       Domain::TipoPartidaAnalyticsIdentifier kind);
    void AfterInterstitial(Action<> action);
    void UpdateCoins();
    void OpenShop();
    void GoBack();
    void SetSceneInteration(bool isInteractable);

    Handle<Engine::MainButtonController> MainButton_;
    Handle<Engine::MainButtonController> SecondaryButton_;
    Handle<MarathonScoreHolderController> ScoreHolder_;
    Handle<MarathonResultStatsController> MarathonResultStats_;
    Handle<View::MarathonMatchResultsSceneView> MarathonMatchResultsSceneView_;
    Handle<Engine::TextController> TitleText_;
    Handle<MarathonShareScreenController> MarathonShareScreenController_;

    Handle<Engine::IAudioManager> AudioManager_;
    Ref<Service::IMarathonContinueRewardedService> MarathonContinueRewardedService_;
    Ref<Domain::MarathonPartidaResultadoResumo> ResultadoResumo_;
    Ref<Domain::MarathonPartida> Partida_;
    /// The ad to go on could be offered, and has not been opened.
    bool SkippedAd_ = false;
    /// Empty until the offer or the results have been set up.
    Action<> OnBackClickAction_;
    bool CanBackClick_ = true;
};

}  // namespace Velkor::Quillo::Controller
