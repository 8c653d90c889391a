#pragma once

#include "engine/scene/component.h"

namespace Velkor::Quillo::Domain {
class RodadaResultado;
}

namespace Velkor::Quillo::Service {
class IRevealAnswersRewardedService;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
}

namespace Velkor::Quillo::Controller {

class NavigableScene;

/// The offer to see the right answers for an ad, which can be earned once.
class RevealAnswersController : public Component {
    REFLECTED(RevealAnswersController);

public:
    /// `revelarRespostas` runs once the ad has been watched to its end.
    Handle<RevealAnswersController> Init(const Handle<NavigableScene>& scene,
                                         const Ref<Domain::RodadaResultado>& rodadaResultado,
                                         Action<> revelarRespostas);
    /// The button stays off while there is no offer.
    void SetupButton(bool active);
    /// On leaving the screen: reports an offer that was not opened.
    void CheckSkippAd();
    bool OfferEnabled() const { return OfferEnabled_; }

private:
    void TakeOffer();
    void RevealAnswersCallback(bool didWatch);

    Handle<Engine::ButtonController> RevealAnswersButton_;

    Handle<NavigableScene> Scene_;
    Ref<Domain::RodadaResultado> RodadaResultado_;
    Action<> RevelarRespostas_;
    Ref<Service::IRevealAnswersRewardedService> RevealAnswersRewardedService_;
    bool OfferEnabled_ = false;
    bool SkippedAd_ = false;
};

}  // namespace Velkor::Quillo::Controller
