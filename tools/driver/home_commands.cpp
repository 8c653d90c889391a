#include "driver/game_waits.h"
#include "driver/session.h"
#include "quillo/controller/home/home_variante_tab_page_controller.h"
#include "quillo/controller/navigation/navigation_scene.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/service/config/i_config_service.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Drive {
namespace {

using namespace Quillo;

constexpr TimeSpan LongestWait = TimeSpan::FromSeconds(60);

// The game always takes the usual layout, whatever the server says; scripts reach the other one through here. The
// home tab chooses its page when the main screen opens, so one that opened before the change opens again. One that
// opened after it is left alone: a player builds it once, and a second build finds the ladders and the marathon that
// the first one's cards loaded already marked as seen, so its events tab shows no badge.
void UseVariantHome(Session& session, Arguments&) {
    Ref<Service::IConfigService> service;
    session.WaitFor(LongestWait, [&]() -> std::optional<std::string> {
        try {
            service = Tamsel::Engine::BaseApplication::Instance()->GetService<Service::IConfigService>();
        } catch (const InvalidOperationError&) {
            return "the boot has not registered the services";
        }
        if (service->Config()) return std::nullopt;
        return "the boot has not read the configuration";
    });
    service->Config()->GlobalConfig->Home->ModeloAtual = Domain::HomeLayouts::Variante;

    const auto navigation = AwaitScreen(session).As<Controller::NavigationScene>();
    if (!navigation || navigation->GetComponentInChildren<Controller::HomeVarianteTabPageController>()) return;
    navigation->Replace(New<Controller::NavigationSceneData>(Controller::NavigationIntent::Home,
                                                             Domain::SceneAnalyticsIdentifier::Home));
    session.WaitFor(LongestWait, [&]() -> std::optional<std::string> {
        const auto front = AwaitScreen(session);
        if (front.As<Controller::NavigationScene>() && front != navigation) return std::nullopt;
        return "the main screen has not opened again";
    });
}

const bool Registered = RegisterCommands({
    {"home variant", "", "after the consent: lay the home out with the carousel of game modes", UseVariantHome},
});

}  // namespace
}  // namespace Velkor::Drive
