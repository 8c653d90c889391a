/*
 * Puts a prize, an offer or an alert over whatever screen the game shows, so that a script need
 * not play its way there. Each handler takes its words from the left, waits for a screen and,
 * where the overlay needs data, asks the game's services for it. The session looks for leftover
 * words only after a handler returns, so a misplaced word fails the line when the overlay is
 * already up.
 */
#include "driver/game_waits.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/shop/no_ads_alert_controller.h"
#include "quillo/controller/shop/no_currency_alert_controllers.h"
#include "quillo/controller/shop/shop_scene_data.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/mission/mission.h"
#include "quillo/domain/mission/mission_list.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/alert/notice_alert_controllers.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/player/i_player_service.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Drive {
namespace {

using namespace Quillo;
using namespace Quillo::Controller;
using namespace Quillo::Domain;
using Service::IMissionService;

// The help text of "open alert" names this amount, so the two change together.
constexpr int SmallSpending = 10;
// The name holds only while the player owns fewer coins than this; the wallet is not looked at
// here.
constexpr int UnaffordableCoins = 500;
constexpr int UnaffordableGems = 50;

// The words have a fixed order: "chest xp" sets both, while "xp chest" leaves "chest" behind and
// ends in an error.
void OpenPrize(Session& session, Arguments& arguments) {
    const bool inChest = arguments.Accept("chest");
    const PremioType wanted = arguments.Accept("xp") ? PremioType::Xp : PremioType::Coins;
    const auto screen = AwaitScreen(session);
    const auto missions = screen->GetService<IMissionService>();
    const Ref<MissionList> list = Await(session, missions->GetMissionList());
    // Diaria is searched before Semanal and the first fit wins, so one command collects one
    // mission at most.
    for (const auto& period : {list->Diaria, list->Semanal}) {
        for (const Ref<Mission>& mission : period->Missions) {
            if (!mission->Completed || mission->PremiacaoRetirada || mission->Premio->Tipo != wanted) continue;
            const auto prize = Await(session, missions->CollectMission(mission))->PremiacaoRecebida;
            // A prize shown in a chest goes without its mission; otherwise the scene also gets the
            // mission just collected.
            screen->PushOverlay(
                New<PremioSceneData>(prize, nullptr, /*goldenChest=*/inChest, inChest ? nullptr : mission), true);
            return;
        }
    }
    throw CommandError("no completed mission has such a prize");
}

// Collects nothing: the prize is read from the list's milestone, and whether the player has
// reached it is not looked at.
void OpenChest(Session& session, Arguments& arguments) {
    const auto screen = AwaitScreen(session);
    const auto prize =
        Await(session, screen->GetService<IMissionService>()->GetMissionList())->Milestone->ThirdPrize->Premiacao;
    screen->PushOverlay(New<ChestPrizeModalSceneData>(prize, arguments.Accept("mystery"), /*goldenChest=*/true), true);
}

void OpenOffer(Session& session, Arguments& arguments) {
    const auto offer = arguments.Accept("lives") ? New<OfferModalSceneData>(OfferType::InfiniteLives)
                                                 : New<OfferModalSceneData>(Action<>());
    AwaitScreen(session)->PushOverlay(offer, true);
}

void OpenAlert(Session& session, Arguments& arguments) {
    const auto screen = AwaitScreen(session);
    const auto alerts = screen->GetManager<Tamsel::Engine::AlertManager>();
    const auto spend = [&](CustoType type, int amount) {
        return screen->GetService<Service::IPlayerService>()->FazerDespesa(New<Custo>(type, amount));
    };
    if (arguments.Accept("coins")) {
        // This is a statement of its own so that the small spending is made before the large one;
        // C++ leaves open the order of two calls within one argument list.
        const auto unsent = spend(CustoType::Coins, SmallSpending);
        alerts->Create<NoCurrencyCoinsAlertController>()->ShowWithRewardedAndSincronizarDespesas(
            {unsent}, spend(CustoType::Coins, UnaffordableCoins), SceneId::Navigation, nullptr, nullptr);
    } else if (arguments.Accept("gems")) {
        alerts->Create<NoCurrencyGemsAlertController>()->Show(spend(CustoType::Gems, UnaffordableGems),
                                                              SceneId::Navigation, nullptr, nullptr);
    } else if (arguments.Accept("no-ads")) {
        alerts->Create<NoAdsAlertController>()->Show(SceneId::Navigation, nullptr);
    } else if (arguments.Accept("player-not-found")) {
        // The local server knows every friend that a network can bring, so no search comes to this.
        alerts->Create<Quillo::Engine::PlayerNotFoundAlertController>()->Show(nullptr);
    } else {
        // Reached for a missing word as well as for an unknown one.
        throw CommandError("which alert?");
    }
}

const bool Registered = RegisterCommands({
    {"open prize", "[chest] [xp]", "collect a completed mission that pays coins, or XP, and show its prize", OpenPrize},
    {"open chest", "[mystery]", "show what the missions' last chest holds", OpenChest},
    {"open offer", "[lives]", "show the periodic offer, or that of infinite lives", OpenOffer},
    {"open alert", "coins|gems|no-ads|player-not-found",
     "show that alert; the one for coins comes with an unsent spending of 10", OpenAlert},
});

}  // namespace
}  // namespace Velkor::Drive
