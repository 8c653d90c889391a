#pragma once

#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/service/text/text_key.h"

namespace Velkor::Quillo::Domain {
class Despesa;
class Partida;
class RodadaSetup;
}  // namespace Velkor::Quillo::Domain
namespace Velkor::Quillo::Service {
class IQuilloAnalyticsService;
}
namespace Velkor::Quillo::View {
class BaseGameModeView;
}

namespace Velkor::Quillo::Controller {

/// What the two screens on which a round is made, its categories and then its letter, have in common.
class RoundCreationScene : public NavigableScene {
    REFLECTED(RoundCreationScene);

protected:
    /// Takes up the match, and shows its mode's backdrop and a header with that title.
    void BeginCreation(const Ref<Domain::Partida>& partida, Service::TextKey title);
    /// A spending that could be made is recorded, and travels with the round.
    Ref<Domain::Despesa> Spend(const Ref<Domain::Custo>& custo);
    Ref<Service::IQuilloAnalyticsService> Analytics() const;

    Ref<Domain::Partida> Partida_;
    Ref<Domain::RodadaSetup> RodadaSetup_;
    Ref<Domain::PowerUpConfig> PowerUpConfig_;
    Handle<Engine::IAudioManager> AudioManager_;

private:
    Handle<View::BaseGameModeView> Backdrop_;
};

}  // namespace Velkor::Quillo::Controller
