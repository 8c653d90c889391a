/*
 * Gives the screens on which a round is made a shared start and a shared way to pay. BeginCreation
 * has to run first: it stores the RodadaSetup of the match, and Spend adds to that same object.
 * The match, the power-up configuration and the audio manager stay in protected fields for derived
 * scenes, while services are looked up at each use.
 */
#include "quillo/controller/partida/round_creation_scene.h"

#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/engine/general/game_mode_extensions.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "quillo/view/game_mode/game_mode_views.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

FIELD_TABLE(RoundCreationScene, (NavigableScene), Backdrop_);

void RoundCreationScene::BeginCreation(const Ref<Domain::Partida>& partida, TextKey title) {
    Partida_ = partida;
    RodadaSetup_ = partida->RodadaCreator;
    PowerUpConfig_ = GetService<IConfigService>()->Config()->GlobalConfig->PowerUpConfig;
    AudioManager_ = GetManager<Engine::IAudioManager>();
    Backdrop_->SetupView(Engine::GameModeExtensions::ToViewState(partida->GameMode()));

    // While the onboarding is ongoing the header carries the title alone; otherwise it shows the
    // coins as well.
    if (GetService<ITutorialService>()->OnboardingTutorial()->Ongoing) {
        HeaderController()->Setup<HeaderSetupWithTitle>().WithTitle(title).Show();
    } else {
        HeaderController()->Setup<HeaderSetupWithTitleAndCoins>().WithTitle(title).Show();
    }
}

Ref<Domain::Despesa> RoundCreationScene::Spend(const Ref<Domain::Custo>& custo) {
    const Ref<Domain::Despesa> despesa = GetService<IPlayerService>()->FazerDespesa(custo);
    // An expense without Realizada leaves both the setup and the header as they were. It is still
    // returned, so the caller must check Realizada before granting what was paid for.
    if (despesa->Realizada) {
        RodadaSetup_->AdicionarDespesa(despesa);
        HeaderController()->UpdateCurrencies(false);
    }
    return despesa;
}

Ref<IQuilloAnalyticsService> RoundCreationScene::Analytics() const {
    return GetService<IQuilloAnalyticsService>();
}

}  // namespace Velkor::Quillo::Controller
