#pragma once

#include "engine/scene/component.h"
#include "quillo/service/text/text_key.h"

namespace Velkor::Quillo::Domain {
class Cooldown;
class Custo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class IAudioManager;
class MainButtonController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

class RemainingTimeController;

/// The button into an event that is free from time to time. Until then it shows a price and how long the wait is.
class CooldownButtonController : public Component {
    REFLECTED(CooldownButtonController);

public:
    void SetInteractable(bool interactable);
    void DidPause();
    void DidResume();

protected:
    struct Captions {
        Service::TextKey Free;
        Service::TextKey Waiting;
        Service::TextKey AfterWaiting;
    };

    /// The action is the same whether the entry is free or not: it has to ask for the cost again.
    void Show(const Domain::Cooldown& cooldown, const Domain::Custo& custo, const Captions& captions, bool usesPrefix,
              Action<> onClickAction, const Handle<Engine::IAudioManager>& audioManager);

    Handle<Engine::MainButtonController> MainButtonController_;
    Handle<GameObject> CountdownInfoHolder_;
    Handle<RemainingTimeController> RemainingTimeController_;

private:
    void ShowFree(Service::TextKey caption);
};

}  // namespace Velkor::Quillo::Controller
