#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/console.h"
#include "base/culture.h"
#include "base/field_table.h"
#include "platform/desktop/desktop_device.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/shop/product.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/shop/i_quillo_shop_service.h"
#include "quillo/service/text/i_text_service.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Controller {
namespace {

/// Calls back as its object is destroyed, while what else goes with it can still be read.
struct DestroyProbe : Component {
    REFLECTED(DestroyProbe);

    std::function<void()> WhenDestroyed;

    void OnDestroy() override {
        if (WhenDestroyed) WhenDestroyed();
    }
};
FIELD_TABLE(DestroyProbe, (Component));

class LaunchSceneTest : public GameFixture {
protected:
    /// What the bar of each launch screen showed, in order, from the start of the run to the home: what each frame
    /// found, and last what it showed as the screen went, which may be in the frame of its last steps. The consent is
    /// given when it is asked for.
    std::vector<std::vector<std::string>> ProgressUntilHome() {
        // A screen that never leaves is destroyed with the stage, once this has returned.
        const auto screens = std::make_shared<std::vector<std::vector<std::string>>>();
        const auto idShown = std::make_shared<std::string>();
        const auto note = [screens, idShown](std::size_t screen, const AnyObject& launch) {
            // What was written, which the label only draws on the next frame.
            const auto written = [&](std::string_view path) {
                return launch->FindChild(path)->GetComponent<Engine::TextController>()->CurrentText();
            };
            *idShown = written("PlayerId");
            const std::string shown = written("ProgressText");
            auto& bar = screens->at(screen);
            if (bar.empty() || bar.back() != shown) bar.push_back(shown);
        };
        Handle<Tamsel::Engine::BaseScene> launch;
        for (;;) {
            std::string name;
            const bool left = StepUntil([&] {
                const auto front = FrontScene();
                name = front ? front->GetSceneData()->SceneName() : "";
                if (name != "Launch") return name == "Navigation" || name == "Consent";
                if (front != launch) {
                    launch = front;
                    screens->emplace_back();
                    front->FindChild("ProgressText")->AddComponent<DestroyProbe>()->WhenDestroyed =
                        [note, screen = screens->size() - 1, front] { note(screen, front); };
                }
                note(screens->size() - 1, front);
                return false;
            });
            PlayerIdShown = *idShown;
            if (!left || name == "Navigation") {
                EXPECT_TRUE(left) << "The home did not come.";
                return *screens;
            }
            const auto consent = AwaitScreen("Consent");
            Advance(1);
            Tap(consent->FindChild("OkButton"));
            StepUntil([&] { return FrontScene() != consent; });
        }
    }

    std::string LocalPlayerId() const {
        return App().GetService<Service::IAccountService>()->PlayerLocal()->Id.ToString();
    }

    /// What the last launch screen showed as the player's id.
    std::string PlayerIdShown;

    static Handle<Tamsel::Engine::BaseScene> FrontScene() {
        const auto app = Tamsel::Engine::BaseApplication::Instance();
        if (!app) return nullptr;
        try {
            return app->GetManager<Tamsel::Engine::SceneManager>()->FrontScene();
        } catch (const KeyNotFoundError&) {
            return nullptr;  // The boot has not got that far.
        }
    }

    void StartGame() {
        Phone->StartApp();
        Stage::Current().LoadScene("Bootstrapper");
    }
};

// The bar counts the consent and post-consent steps (5 and 44) and leaves out those of the launch phase. The screen
// shown again after the consent is a new one, which counts only what is left.
TEST_F(LaunchSceneTest, TheBarCountsTheStepsOfItsOwnScreenAndThePlayerIdComesWithTheLogin) {
    StartGame();
    const auto first = ProgressUntilHome();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].front(), "0%");
    EXPECT_EQ(first[0].back(), "10%");
    // Several post-consent steps may end before its first frame; it starts below where the first screen stopped.
    EXPECT_LT(std::stoi(first[1].front()), 10);
    EXPECT_EQ(first[1].back(), "89%");
    EXPECT_EQ(PlayerIdShown, LocalPlayerId());

    // A returning player is asked nothing, and one screen counts every step.
    RestartStage();
    StartGame();
    const auto again = ProgressUntilHome();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].front(), "0%");
    EXPECT_EQ(again[0].back(), "100%");
    EXPECT_EQ(PlayerIdShown, LocalPlayerId());
}

// Payments that the server did not take are handed over again by the store at the next start, once the player has
// logged in. The configuration, asked for before them, may be drawn up before the server takes them and yet come after
// them: what they bought holds all the same, and each is paid out once.
TEST_F(LaunchSceneTest, WhatWasPaidInAnEarlierRunHoldsWhenTheConfigurationComesAfterThePayment) {
    Boot(1);
    const auto shop = App().GetService<Service::IQuilloShopService>();
    const auto catalogue = Await(shop->GetProducts()).Data;
    const std::vector products{catalogue->NoAdsPermanenteProduct, catalogue->GameModesProducts.at(0),
                               catalogue->CoinsProductList.at(0)};
    const int coins = App().GetService<Service::IAccountService>()->PlayerLocal()->Bank->Coins();
    for (const auto& product : products) PayWhileTheServerRefuses(product);

    RestartStage();
    Switch("late config/get 3");
    ConsoleCapture console;
    StartGame();
    AwaitScreen("Navigation");
    EXPECT_THAT(console.TakeErrors(), testing::IsEmpty());
    EXPECT_TRUE(App().GetService<Service::IConfigService>()->Config()->NoAdsConfig->Active);
    const auto features = App().GetService<Service::IFeatureService>();
    EXPECT_TRUE(features->IsFeatureUnlocked(Domain::ToFeatureType(products[1]->GameMode)));
    EXPECT_EQ(App().GetService<Service::IAccountService>()->PlayerLocal()->Bank->Coins(), coins + products[2]->Coins);
}

// The game keeps the culture in which the device started it, for what it shows, and a reset keeps it too.
TEST_F(LaunchSceneTest, ShowsNumbersInTheDevicesCultureThroughAReset) {
    Platform::Set<Platform::IDevice>(
        New<Platform::DesktopDevice>(Data.Path() / "phone", "de-DE", Platform::DesktopDevice::CultureOf("de-DE")));
    const auto shown = [] {
        return App().GetService<Service::ITextService>()->GetFormat(Service::TextKey::timer_remaining_time_days,
                                                                    {2.5, 3});
    };
    Boot(1);
    EXPECT_EQ(Culture::Current().Name, "de-DE");
    EXPECT_EQ(shown(), "2,5T 3h");

    App().ResetApp();
    AwaitScreen("Navigation");
    EXPECT_EQ(Culture::Current().Name, "de-DE");
    EXPECT_EQ(shown(), "2,5T 3h");
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
