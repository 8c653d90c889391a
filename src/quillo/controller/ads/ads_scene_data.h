#pragma once

#include <utility>

#include "base/callback.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Domain {
class IFullScreenAdParams;
}

namespace Velkor::Quillo::Service {
class IFullScreenAdService;
}

namespace Velkor::Quillo::Controller {

/// The overlay behind an interstitial or rewarded ad.
class FullScreenAdSceneData : public SceneDataOf<"FullScreenAd", SceneId::FullScreenAd> {
public:
    FullScreenAdSceneData(Ref<Service::IFullScreenAdService> fullScreenAdService,
                          Ref<Domain::IFullScreenAdParams> params, Action<bool> adFinished)
        : FullScreenAdService(std::move(fullScreenAdService)),
          Params(std::move(params)),
          AdFinished(std::move(adFinished)) {}

    const Ref<Service::IFullScreenAdService> FullScreenAdService;
    const Ref<Domain::IFullScreenAdParams> Params;
    /// Hears whether the ad was watched, once the overlay has gone and the opener may navigate again.
    const Action<bool> AdFinished;
};
using IFullScreenAdSceneData = FullScreenAdSceneData;

class FullScreenAdSceneDataResult : public ISceneDataResult {
public:
    explicit FullScreenAdSceneDataResult(Action<> onFinish) : OnFinish(std::move(onFinish)) {}

    const Action<> OnFinish;
};

}  // namespace Velkor::Quillo::Controller
