#pragma once

#include "quillo/controller/collectibles/collectibles_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/tutorial/base_tutorial_controller.h"

namespace Velkor::Quillo::Engine {
class ButtonController;
}
namespace Velkor::Quillo::View {
class PopUpCarrousselView;
}

namespace Velkor::Quillo::Controller {

/// The first visit to the collectibles opens their explanation; finishing or closing it is final.
class CollectiblesTriggerTutorialController : public BaseTriggerTutorialController {
    REFLECTED(CollectiblesTriggerTutorialController);

public:
    using OpenAction = Action<Action<>>;

    /// `openCollectibleTutorial` opens the explanation, which runs the action that it is given when it is done.
    Handle<CollectiblesTriggerTutorialController> Init(OpenAction openCollectibleTutorial,
                                                       const Handle<Engine::IAudioManager>& audioManager,
                                                       const Ref<Service::ITutorialService>& tutorialService,
                                                       int sortingOrder);
    void FinishCollectiblesInfo();

private:
    bool CanShow() override;
    void ShowTutorialStep() override;

    OpenAction OpenCollectibleTutorial_;
};

/// Three pages on themes, timers and frames.
class CollectibleTutorialScene : public QuilloBaseOverlayScene<CollectibleTutorialSceneData> {
    REFLECTED(CollectibleTutorialScene);

public:
    Task<> DidLoad() override;
    void OnBackClick() override { OnClose(); }
    void NextStep();
    void OnClose();

    int CurrentStep() const { return CurrentStep_; }

private:
    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) override;
    void Completed();
    /// Plays the pop-up's exit, tells the opener, and closes.
    void Close();

    Handle<View::PopUpCarrousselView> PopUpCarrousselView_;
    Handle<Engine::ButtonController> ContinueButton_;
    Handle<Engine::ButtonController> CloseButton_;

    int CurrentStep_ = 1;
    bool Closing_ = false;
};

}  // namespace Velkor::Quillo::Controller
