#pragma once

#include "quillo/controller/tutorial/base_tutorial_controller.h"

namespace Velkor::Quillo::Domain {
class Config;
}

namespace Velkor::Quillo::Controller {

/// Opens the events' explanation once, on a visit to the events tab while the XP road is off.
class EventsTriggerTutorialController : public BaseTriggerTutorialController {
    REFLECTED(EventsTriggerTutorialController);

public:
    /// `showEventsInfoTutorialStep` opens the explanation, and is given what to run when it closes.
    Handle<EventsTriggerTutorialController> Init(Action<Action<>> showEventsInfoTutorialStep,
                                                 const Handle<Engine::IAudioManager>& audioManager,
                                                 const Ref<Domain::Config>& config,
                                                 const Ref<Service::ITutorialService>& tutorialService,
                                                 int orderInLayer);

    void FinishEventsInfo();

protected:
    bool CanShow() override;
    void ShowTutorialStep() override;

private:
    Ref<Domain::Config> Config_;
    Action<Action<>> ShowEventsInfoTutorialStep_;
};

}  // namespace Velkor::Quillo::Controller
