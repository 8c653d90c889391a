#pragma once

#include <vector>

#include "quillo/controller/profile/profile_stats_controllers.h"
#include "quillo/engine/general/quillo_infinite_scroll_item.h"

namespace Velkor {
class ToggleGroup;
}

namespace Velkor::Tamsel::Corvex {
class DsToggle;
}

namespace Velkor::Quillo::Domain {
class Profile;
}

namespace Velkor::Quillo::Service {
class IQuilloAnalyticsService;
}

namespace Velkor::Quillo::Engine {
class IAudioManager;
class QuilloInfiniteScroll;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

/// A game mode in the carousel above the statistics. It switches on when the carousel comes to rest on it.
class ProfileStatsBtnController : public Engine::QuilloInfiniteScrollItem {
    REFLECTED(ProfileStatsBtnController);

public:
    Handle<ProfileStatsBtnController> Init(Domain::GameMode gameMode);
    void OnValidate(std::vector<std::string>& problems) override;

    Handle<Tamsel::Corvex::DsToggle> DsToggle;

private:
    void OnDisable() override;

    Handle<Engine::TextController> TextController_;
};

/// The statistics of a profile: a carousel of game modes, and the panel of the chosen one.
class ProfileStatsTabController : public Component {
    REFLECTED(ProfileStatsTabController);

public:
    Handle<ProfileStatsTabController> Init(const Ref<Domain::Profile>& profile,
                                           const Ref<Service::IQuilloAnalyticsService>& analyticsService,
                                           const Handle<Engine::IAudioManager>& audioManager);

private:
    using Panel = Handle<BaseProfileStatsController>;

    void InstantiateToggle(const Panel& panel, Domain::GameMode gameMode, int index);
    void Show(const Panel& panel);

    Handle<ToggleGroup> ModeToggleGroup_;
    Handle<ProfileStatsBtnController> ProfileStatsBtnController_;
    Handle<ProfileStatsClassicController> ProfileStatsClassicController_;
    Handle<ProfileStatsMarathonController> MarathonStatsController_;
    Handle<ProfileStatsZenController> ZenStatsController_;
    Handle<ProfileStatsPalavraSecretaController> PalavraSecretaStatsController_;
    Handle<ProfileStatsLadderController> LadderStatsController_;
    Handle<ProfileStatsConsensusController> ProfileStatsConsensusController_;
    Handle<Engine::QuilloInfiniteScroll> QuilloInfiniteScroll_;

    Panel CurrentProfileStatsController_;
    /// In the carousel's order.
    std::vector<Panel> ProfileStatcontrollers_;
    Weak<Service::IQuilloAnalyticsService> AnalyticsService_;
};

}  // namespace Velkor::Quillo::Controller
