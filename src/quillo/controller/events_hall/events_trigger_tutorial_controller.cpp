/*
 * Connects the tutorial base class to the events' explanation. Init stores the configuration and
 * the opener supplied by the tab page, CanShow consults the trigger tutorials, and
 * ShowTutorialStep calls the opener with FinishEventsInfo as the closing callback.
 */
#include "quillo/controller/events_hall/events_trigger_tutorial_controller.h"

#include "base/field_table.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(EventsTriggerTutorialController, (BaseTriggerTutorialController));

Handle<EventsTriggerTutorialController> EventsTriggerTutorialController::Init(
    Action<Action<>> showEventsInfoTutorialStep, const Handle<Engine::IAudioManager>& audioManager,
    const Ref<Domain::Config>& config, const Ref<Service::ITutorialService>& tutorialService, int orderInLayer) {
    // Both members are set before the base Init, so they are ready for any override that it may
    // call.
    Config_ = config;
    ShowEventsInfoTutorialStep_ = std::move(showEventsInfoTutorialStep);
    // The explanation is a screen of its own; the overlay of the scripted tutorials stays out of the way.
    if (TutorialOverlayController) TutorialOverlayController->SetActive(false);
    BaseTutorialController::Init(tutorialService, orderInLayer, audioManager);
    return this;
}

bool EventsTriggerTutorialController::CanShow() {
    return TriggerTutorials()->CanShowEventsInfo(Config_);
}

void EventsTriggerTutorialController::ShowTutorialStep() {
    if (!CanShow()) return;
    // Completion is recorded when the explanation closes, not when it opens, so one that was never
    // closed does not count as finished.
    ShowEventsInfoTutorialStep_(Bind(this, &EventsTriggerTutorialController::FinishEventsInfo));
}

void EventsTriggerTutorialController::FinishEventsInfo() {
    TriggerTutorials()->FinishEventsInfo();
}

}  // namespace Velkor::Quillo::Controller
