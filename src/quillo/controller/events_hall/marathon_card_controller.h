#pragma once

#include "engine/scene/component.h"

namespace Velkor::Quillo::Domain {
class Feature;
class MarathonResumo;
class PlayerLocal;
}  // namespace Velkor::Quillo::Domain
namespace Velkor::Quillo::Engine {
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine
namespace Velkor::Quillo::View {
class MarathonCardView;
class ShowInSequenceView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class CircleNotificationController;
class RemainingTimeController;
class UnlockableFeatureCardController;

/// The marathon's card in the events tab: a new event, a marathon to play again, or its result to collect.
class MarathonCardController : public Component {
    REFLECTED(MarathonCardController);

public:
    Handle<MarathonCardController> Init(const Ref<Domain::MarathonResumo>& marathonResumo, Action<> enterMarathon,
                                        Action<> refreshScreen, int index,
                                        const Handle<Engine::IAudioManager>& audioManager,
                                        const Ref<Domain::Feature>& marathonFeature,
                                        const Ref<Domain::PlayerLocal>& playerLocal);

    /// By the marathon's status; an unknown one leaves the card as it is authored.
    void Setup();
    void SetupNovoEvento();
    void SetupMarathonJogavel();
    void SetupResultado();

private:
    Handle<View::MarathonCardView> MarathonCardView_;
    Handle<Engine::TextController> TittleText_;
    Handle<Engine::TextController> BodyText_;
    Handle<Engine::TextController> Score_;
    Handle<View::ShowInSequenceView> ShowInSequenceView_;
    Handle<RemainingTimeController> RemainingTimeController_;
    Handle<CircleNotificationController> NotificationController_;
    Handle<UnlockableFeatureCardController> UnlockableFeatureCardController_;

    Ref<Domain::MarathonResumo> MarathonResumo_;
};

}  // namespace Velkor::Quillo::Controller
