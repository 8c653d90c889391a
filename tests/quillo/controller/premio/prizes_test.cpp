#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/controls/button.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/premio/quillo_xp_road_controller.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/player/player_level.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/collectibles/i_collectible_service.h"
#include "quillo/view/premio/icon_setup_view.h"
#include "quillo/view/premio/xp_road_views.h"
#include "support/game/game_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

using namespace Domain;

class PrizeOverlayTest : public GameFixture {
protected:
    void SetUp() override {
        Boot(3);
        Screen = OpenPlainScreen();
    }

    void Open(PremioSceneType type, const Ref<Premiacao>& prize) {
        Screen->PushOverlay(New<PremioSceneData>(
                                prize, type, [this] { ++Closes; }, false, /*goldenChest=*/true,
                                DoubleRewardedType::NoDoubleReward, GameMode::Unknown),
                            true);
        Overlay = AwaitScreen("Premio");
    }

    Handle<NavigableScene> Screen;
    Handle<NavigableScene> Overlay;
    int Closes = 0;
};

TEST_F(PrizeOverlayTest, ACollectibleThatFliesToItsTabIsNewOnlyOnce) {
    const auto tab = Instantiate<View::BagItem>("templates/effects/bag/tab_collectibles", Screen);
    int arrivals = 0;
    tab->OnCollect.Add([&] { ++arrivals; });
    const auto theme = New<CollectibleResumo>(Guid::NewGuid(), "ocean", "Ocean", CollectibleType::Theme);

    Open(PremioSceneType::NoChestAutoHide, New<Premiacao>(std::vector<Ref<Premio>>(), std::vector{theme}));
    Advance(5);

    EXPECT_FALSE(Overlay);
    EXPECT_EQ(Closes, 1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(App().GetService<Service::ICollectibleService>()->GetNewUnlockedCollectiblesCount(), 1);
}

TEST_F(PrizeOverlayTest, AChestReturnsToItsPlaceHoweverTheOverlayCloses) {
    const auto chest = Instantiate<View::ChestIconSetupView>("templates/premio/chest_icon", Screen);
    int returns = 0;
    chest->Setup([&] { ++returns; });
    const auto coins =
        New<Premiacao>(std::vector{New<Premio>(PremioType::Coins, 5)}, std::vector<Ref<CollectibleResumo>>());

    for (const bool byBack : {false, true}) {
        returns = 0;
        chest->SetBagItemActive();
        Open(PremioSceneType::ChestWithButtons, coins);
        Advance(3);
        EXPECT_EQ(returns, 0);

        byBack ? Overlay->OnBackClick()
               : Overlay->FindChild("ContinueButton")
                     ->GetComponent<Engine::ButtonController>()
                     ->GetButton()
                     ->OnClick.Invoke();
        Advance(3);
        EXPECT_FALSE(Overlay);
        EXPECT_EQ(returns, 1);
    }
}

TEST(XpRoadDataTest, BarsShowThePrizesXpOrElseThePlayers) {
    const auto prize = New<PremiacaoRecebida>();
    prize->ProgressaoPremiacaoProgressaoXp = New<PremiacaoProgressaoXp>();
    prize->ProgressaoPremiacaoProgressaoXp->ProgressaoPorLevel = {New<PremiacaoProgressaoXpInfo>(3, 4, 80, 100, 100),
                                                                  New<PremiacaoProgressaoXpInfo>(4, 4, 0, 25, 100)};
    const struct {
        Ref<PremiacaoRecebida> Prize;
        int Level, From, To;
    } cases[] = {{prize, 3, 100, 100},   {prize, 4, 80, 100},  {prize, 5, 0, 25}, {prize, 6, 0, 0},
                 {nullptr, 4, 100, 100}, {nullptr, 5, 25, 25}, {nullptr, 6, 0, 0}};
    for (const auto& [received, level, from, to] : cases) {
        const QuilloXpRoadData card(New<LevelInfo>(level, 100), PlayerLevel(4, 25, 100), received, nullptr, {});
        EXPECT_EQ(std::pair(card.StartingXp, card.EndingXp), std::pair(from, to)) << level;
        EXPECT_FLOAT_EQ(card.EndingXpPercentage, static_cast<float>(to) / 100) << level;
        EXPECT_EQ(card.CardHasReward, from != to) << level;
    }
}

TEST(XpRoadTipTest, StaysInsideTheBar) {
    for (const auto& [progress, offset] :
         {std::pair(0.f, 20.f), {0.05f, 5.f}, {0.5f, 0.f}, {0.98f, -14.f}, {1.f, -20.f}}) {
        EXPECT_EQ(View::XpRoadXpBarTipAdjuster::TipOffset(40, 300, progress), offset) << progress;
    }
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
