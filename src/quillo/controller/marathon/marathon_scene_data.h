#pragma once

#include <utility>

#include "base/callback.h"
#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/engine/quillo_scene_data.h"
#include "quillo/service/awaiter.h"

namespace Velkor {
class Canvas;
}

namespace Velkor::Quillo::Domain {
class Marathon;
class MarathonAnalytics;
class MarathonRankingResultado;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IMarathonService;
}

namespace Velkor::Quillo::Controller {

/// The marathon's lobby.
class MarathonSceneData : public NotifiedSceneDataOf<"Marathon", SceneId::MarathonHome> {
public:
    /// Starts fetching the event, so that it arrives while the screen opens.
    explicit MarathonSceneData(const Ref<Service::IMarathonService>& service);

    const Service::Awaiter<Ref<Domain::Marathon>> LoadSceneAwaiterTask;
};

class MarathonSceneDataResult : public ISceneDataResult {};

/// Explains the marathon.
class MarathonInfoModalSceneData : public NotifiedSceneDataOf<"MarathonInfoModal", SceneId::MarathonInfoModal> {
public:
    explicit MarathonInfoModalSceneData(bool isFirstTimeShowing) : IsFirstTimeShowing(isFirstTimeShowing) {}

    bool IsFirstTimeShowing;
};

class MarathonInfoModalSceneDataResult : public ISceneDataResult {};

/// The prize for the final standing in a marathon.
class MarathonPrizeSceneData : public SceneDataOf<"MarathonPrize", SceneId::MarathonPrize> {
public:
    MarathonPrizeSceneData(Ref<Domain::MarathonRankingResultado> marathonResultado, Handle<Canvas> baseCanvas,
                           Action<> onClose)
        : MarathonResultado(std::move(marathonResultado)),
          BaseCanvas(std::move(baseCanvas)),
          OnClose(std::move(onClose)) {}

    const Ref<Domain::MarathonRankingResultado> MarathonResultado;
    /// The canvas of the screen beneath, for the XP road.
    const Handle<Canvas> BaseCanvas;
    const Action<> OnClose;
};

class MarathonPrizeSceneDataResult : public ISceneDataResult {
public:
    explicit MarathonPrizeSceneDataResult(Ref<Domain::MarathonRankingResultado> marathonResultado)
        : MarathonResultado(std::move(marathonResultado)) {}

    const Ref<Domain::MarathonRankingResultado> MarathonResultado;
};

/// A marathon run.
class MarathonRoundSceneData : public SceneDataOf<"MarathonRound", SceneId::MarathonRound> {
public:
    MarathonRoundSceneData(bool retry, Domain::MarathonOrigin origin, bool hasFreeSkipPowerUp)
        : Retry(retry), Origin(origin), HasFreeSkipPowerUp(hasFreeSkipPowerUp) {}

    /// The run goes on after a rewarded video.
    const bool Retry;
    const Domain::MarathonOrigin Origin;
    const bool HasFreeSkipPowerUp;
};

/// The end of a marathon run.
class MarathonMatchResultsSceneData : public SceneDataOf<"MarathonMatchResults", SceneId::MarathonRoundResults> {
public:
    explicit MarathonMatchResultsSceneData(Ref<Domain::MarathonAnalytics> analytics)
        : Analytics(std::move(analytics)) {}

    const Ref<Domain::MarathonAnalytics> Analytics;
};

}  // namespace Velkor::Quillo::Controller
