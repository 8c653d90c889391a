#pragma once

#include "quillo/controller/share/base_screen_share_controller.h"

namespace Velkor::Quillo::Domain {
class MarathonPartidaResultado;
class PlayerStatsMarathonResumo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
class ITextService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class ProfilePictureController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class MarathonResultStatsView;
class RankingItemView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class PlayerProfileController;
class SkinSetupController;

/// The card with a finished run's statistics, and the place in the ranking to which it has taken the player.
class MarathonResultStatsController : public Component {
    REFLECTED(MarathonResultStatsController);

public:
    /// Shows the total as it was before the run.
    void Init(const Domain::MarathonPartidaResultado& resultado,
              const Ref<Service::IImageFetcherService>& imageFetcherService,
              const Ref<Service::ITextService>& textService);
    /// Counts the run's points into the total.
    void ShowResultsAnim();

private:
    void ShowPoints(int points);

    Handle<Engine::TextController> PlayerPosition_;
    Handle<Engine::TextController> PlayerPointsText_;
    Handle<Engine::TextController> PlayerAddPointsText_;
    Handle<Engine::ProfilePictureController> ProfilePictureController_;
    Handle<View::RankingItemView> RankingItemView_;
    Handle<Engine::TextController> PalavrasCorretasText_;
    Handle<Engine::TextController> PalavrasRarasText_;
    Handle<Engine::TextController> MaxStreakText_;
    Handle<Engine::TextController> TempoText_;
    Handle<View::MarathonResultStatsView> MarathonResultStatsView_;

    Weak<Service::ITextService> TextService_;
    int PontuacaoInicial_ = 0;
    int PontuacaoFinal_ = 0;
};

/// The poster of a finished run.
class MarathonShareScreenController : public BaseScreenShareController {
    REFLECTED(MarathonShareScreenController);

public:
    void Init(const Tamsel::Engine::BaseScene& scene, const Domain::PlayerStatsMarathonResumo& stats);

private:
    Handle<PlayerProfileController> PlayerProfile_;
    Handle<Engine::TextController> PalavrasCorretasText_;
    Handle<Engine::TextController> MaxStreakText_;
    Handle<Engine::TextController> TempoText_;
    Handle<SkinSetupController> SkinSetup_;
};

}  // namespace Velkor::Quillo::Controller
