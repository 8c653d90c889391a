#pragma once

#include "quillo/controller/marathon/marathon_scene_data.h"
#include "quillo/controller/ranking/ranking_item_controller.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/timer/cooldown_button_controller.h"

namespace Velkor::Quillo::Domain {
class Despesa;
class MarathonRanking;
class PlayerLocal;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class ButtonController;
}

namespace Velkor::Quillo::View {
class MarathonSceneView;
}

namespace Velkor::Quillo::Controller {

/// Starts a run from the lobby.
class MarathonActionButtonController : public CooldownButtonController {
    REFLECTED(MarathonActionButtonController);

public:
    void Init(const Domain::Marathon& marathon, Action<> onClickAction,
              const Handle<Engine::IAudioManager>& audioManager);
};

/// The event's ranking, which opens at the player's own row.
class MarathonRankingHolderController : public Component {
    REFLECTED(MarathonRankingHolderController);

public:
    void Init(const Domain::MarathonRanking& ranking, const Domain::PlayerLocal& playerLocal,
              const Ref<Service::IImageFetcherService>& imageFetcherService,
              const Ref<Service::ITextService>& textService, const RankingItemController::OpenProfile& openProfile,
              const Handle<Engine::IAudioManager>& audioManager);

private:
    Handle<GameObject> RankingDescription_;
    Handle<Transform> RankingHolder_;
    Handle<RankingItemController> RowTemplate_;
    Handle<View::RankingItemHolderView> RankingItemHolderView_;
};

/// The marathon's lobby: the time that the event has left, its ranking, the way into a run and, at the end, its prize.
class MarathonScene : public QuilloBaseScene<MarathonSceneData> {
    REFLECTED(MarathonScene);

public:
    Task<> Load() override;
    Task<> DidLoad() override;
    Task<> WillAppear() override;
    Task<> DidAppear() override;
    Task<> DidPause() override;
    Task<> DidResume() override;
    Task<> OnOverlayExit() override;
    void OnBackClick() override;

private:
    Ref<Domain::Marathon> Marathon() const;
    Task<> LoadMarathon();
    Task<> ReloadScene();
    void UpdateScreen();
    void OpenMarathonInfo(bool isFirstTime);
    /// Hands a waiting result to the prize screen, and tells whether there was one.
    bool AtualizarResultado();
    void TryOpenMarathon();
    void OpenMarathon(const Ref<Domain::Despesa>& despesa);
    void UpdateCurrencies();
    void OpenShop();
    void OpenProfile(const Ref<Domain::PlayerRanking>& player);
    void SetSceneInteraction(bool isInteractable);

    Handle<GameObject> MarathonContent_;
    Handle<View::MarathonSceneView> MarathonSceneView_;
    Handle<Engine::ButtonController> InfoModalButton_;
    Handle<RemainingTimeController> RemainingTime_;
    Handle<MarathonActionButtonController> MarathonActionButtonController_;
    Handle<MarathonRankingHolderController> MarathonRankingHolderController_;

    bool CancelLoad_ = false;
    bool CollectingPremio_ = false;
};

}  // namespace Velkor::Quillo::Controller
