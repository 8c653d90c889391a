/*
 * Exercises the small widgets of the kit: labels, buttons, sounds, the info modal and lazily
 * loaded pictures, plus the conversions between game mode enumerations. Widgets are built from
 * templates, driven by taps, holds and simulated time, and judged by the text, sounds and sprites
 * they produce. The fixture's Count action goes in as their callback, so Calls tells whether and
 * when a widget acted. The current culture is shared by the whole process, so tests that change it
 * put it back through a guard.
 */
#include <gmock/gmock.h>

#include <functional>

#include "base/culture.h"
#include "base/scope_guard.h"
#include "engine/controls/slider.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "quillo/engine/general/game_mode_extensions.h"
#include "quillo/engine/general/info_modal_controller.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/engine/profile/profile_picture_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "support/domain/samples.h"
#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::Engine {
namespace {

using Service::TextKey;
using testing::ElementsAre;
using testing::IsEmpty;

class WidgetControllersTest : public WidgetFixture {
protected:
    int Calls = 0;
    // Captures the fixture, so a widget that keeps this action must not run it after the test has
    // ended.
    const Action<> Count = [this] { ++Calls; };
};

TEST_F(WidgetControllersTest, ALabelFollowsItsKeyUnlessGivenALiteralAndNeverObeysOutsideMarkup) {
    const auto keyed = Spawn<TextController>("{style: body, key: alert_connection_error_code}", Root);
    const auto literal = Spawn<TextController>("{style: body, key: ok_button, active: false}", Root);
    const auto authored = Spawn<TextController>("{style: body, text: Hello, TextController: }", Root);
    // The text is set while the label is still inactive, and activating it afterwards must not
    // bring back the text of its key.
    literal->SetText("<b>Ann</b>");
    literal->SetActive(true);
    Step();
    EXPECT_EQ(literal->TextRenderer()->DisplayedText(), "<b>Ann</b>");
    EXPECT_EQ(authored->TextRenderer()->DisplayedText(), "Hello");

    keyed->SetText("literal");
    // Setting variables returns the label to its key and drops the literal. The value carries a
    // closing noparse tag of its own, which must be displayed like the rest and not let the size
    // tag before it take effect.
    keyed->SetVariables({"<size=300>x</noparse>"});
    EXPECT_EQ(keyed->TextRenderer()->DisplayedText(), "Support code: <size=300>x</noparse>");
    literal->SetTextKey(TextKey::ok_button);
    EXPECT_EQ(literal->CurrentText(), "OK");
    EXPECT_ANY_THROW(Spawn("{style: body, key: no_such_key}"));
}

// Whether an amount is written in code or quoted by a text, its digits are grouped as the player's culture groups them.
TEST_F(WidgetControllersTest, AnAmountIsGroupedAsThePlayersCultureGroupsDigits) {
    struct Case {
        const char* Culture;
        int Amount;
        const char* Shown;
    };
    // The rows cover amounts too short to group, a negative one and the largest 32-bit integer.
    // The Russian and French separators are no-break spaces, written as escapes because in the
    // source they would look like ordinary spaces.
    const Case cases[] = {
        {"", 1500, "1,500"},           {"en-US", 0, "0"},
        {"en-US", 999, "999"},         {"en-US", 20000, "20,000"},
        {"en-US", -1500, "-1,500"},    {"en-US", 2147483647, "2,147,483,647"},
        {"de-DE", 1500, "1.500"},      {"de-DE", 1234567, "1.234.567"},
        {"pt-BR", 20000, "20.000"},    {"es-ES", 3200, "3.200"},
        {"it-IT", 1500, "1.500"},      {"ru-RU", 20000, "20\u00A0000"},
        {"fr-FR", 1500, "1\u202F500"},
    };
    // Runs however the test is left, so a culture set by a row cannot leak into the tests that
    // follow.
    const ScopeGuard restore([] { Culture::SetCurrent(Culture::Invariant()); });
    const auto label = Spawn<TextController>("{style: body, TextController: }", Root);
    const auto quoting = Spawn<TextController>("{style: body, key: profile_experience_bar}", Root);
    for (const Case& row : cases) {
        Culture::SetCurrent(Culture::FromName(row.Culture));
        label->SetAmount(row.Amount);
        // The amount goes in as a number, not as finished text, so the label itself has to group
        // it: 1500 in de-DE becomes 1.500 / 7 XP.
        quoting->SetVariables({row.Amount, 7});
        EXPECT_EQ(label->TextRenderer()->DisplayedText(), row.Shown) << row.Culture << " " << row.Amount;
        EXPECT_EQ(quoting->CurrentText(), std::string(row.Shown) + " / 7 XP") << row.Culture << " " << row.Amount;
    }
    // The last row leaves fr-FR in force, which would group this amount; SetNumber must still
    // write the bare digits.
    label->SetNumber(1500);
    EXPECT_EQ(label->CurrentText(), "1500");
}

TEST_F(WidgetControllersTest, SoundsFollowTheSettings) {
    // The sound's number is the count plus one, capped at 12, and a count of 0 is silent: 1 plays
    // 2, 11 plays 12 and 40 stays at 12.
    for (const int count : {0, 1, 11, 40}) Sounds->PlayMarathonBonusSfx(count);
    EXPECT_THAT(TakeHeard(), ElementsAre("MarathonBonus2", "MarathonBonus12", "MarathonBonus12"));
    EXPECT_THROW(Sounds->PlaySound(SoundEffects::None), KeyNotFoundError);

    Sounds->UpdateSettings(false, true, true);
    Sounds->PlaySound(SoundEffects::Duda);
    Sounds->PlayNextCardEntrySfx();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // Only the first flag differs from the call above, so it is the one for sound effects.
    // Switching them back on is itself confirmed by a sound, while switching them off was silent.
    Sounds->UpdateSettings(true, true, true);
    EXPECT_THAT(TakeHeard(), ElementsAre("NavegacaoToggleOn"));
}

TEST_F(WidgetControllersTest, AButtonRunsItsLatestActionAndCanWaitForItsClick) {
    const auto button = ShowKit<MainButtonController>("button");
    // A second Init replaces the first action; had both been kept, the tap would fail the test
    // here.
    button->Init([] { FAIL(); }, Sounds);
    button->Init(Count, 25, Sounds);
    button->SetStyle(MainButtonController::ButtonName::SecondaryCostCoins);
    Tap(button);
    EXPECT_EQ(Calls, 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("NavegacaoCliqueBotao"));
    EXPECT_TRUE(Shows(button, "Cost"));
    EXPECT_EQ(TextOf(button, "TextCost"), "25");

    button->ShakeButton();
    // A tap during the shake is dropped, not postponed: a second later the count is still 1.
    Tap(button);
    Advance(1);
    EXPECT_EQ(Calls, 1);

    Sounds->UpdateSettings(false, false, false);
    // The final argument makes the action wait for the click, so nothing has run right after the
    // tap and it runs within 0.2 seconds. This must hold with sounds switched off too, or a muted
    // button would never act.
    button->Init(Count, Sounds, true);
    Tap(button);
    EXPECT_EQ(Calls, 1);
    Advance(0.2);
    EXPECT_EQ(Calls, 2);
}

// A caption too long for its button shrinks onto one line, as the look asks before any wrapping.
TEST_F(WidgetControllersTest, AButtonsCaptionShrinksRatherThanWraps) {
    const auto button = ShowKit<MainButtonController>("button", "text: Quillo bewerten, rect: {w: 300}");
    Step();
    const Handle<TextLabel> caption = button->FindChild("TextContent")->GetComponent<TextLabel>();
    EXPECT_EQ(caption->Layout().Lines.size(), 1u);
    // Below 36 proves that the caption shrank, and 24 is the smallest size it may reach.
    EXPECT_LT(caption->FontSize(), 36);
    EXPECT_GE(caption->FontSize(), 24);
}

TEST_F(WidgetControllersTest, AHoldButtonDrainsWhenReleasedEarlyAndActsOnce) {
    const auto button = ShowKit<ButtonController>("button_hold", "seconds: 1");
    const auto fill = button->GetComponentInChildren<Slider>();
    button->Init(Count, Sounds);
    Press(CenterOf(button));
    Advance(0.6);
    Release();
    Step(9);
    // The hold stopped at about 0.6 of the needed second, and nine steps later about 0.2 of the
    // fill has drained. The fill thus sinks gradually instead of dropping to zero at once.
    EXPECT_NEAR(fill->Value(), 0.4, 0.03);
    EXPECT_EQ(Calls, 0);

    Press(CenterOf(button));
    // Held three times as long as needed, the button still acts only once, and the fill stays full
    // after the release.
    Advance(3);
    Release();
    Step(9);
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(fill->Value(), 1);
}

TEST_F(WidgetControllersTest, APowerUpSoundsAsAButtonOrAsASwitch) {
    const auto powerup = ShowKit<PowerupButtonController>("button_powerup")->Init(Count, Sounds, 10);
    Tap(powerup);
    // From here on the button is a switch that starts off, so the next tap turns it on and the one
    // after turns it off. Each tap still runs the action, which makes three calls with the plain
    // tap before.
    powerup->SetState(true);
    Tap(powerup);
    EXPECT_TRUE(powerup->IsOn());
    Tap(powerup);
    EXPECT_THAT(TakeHeard(), ElementsAre("NavegacaoCliqueBotao", "NavegacaoToggleOn", "NavegacaoToggleOff"));
    EXPECT_EQ(Calls, 3);
}

// A four-digit price, grouped on a power-up as "1 250", is wider than the room that the narrowest priced buttons leave
// it at full size: it shrinks, never below the smallest size of the look, rather than run into its coin.
TEST_F(WidgetControllersTest, AFourDigitPriceKeepsClearOfItsCoin) {
    const ScopeGuard restore([] { Culture::SetCurrent(Culture::Invariant()); });
    const auto powerup = [this](const std::string& use) {
        return ShowKit<PowerupButtonController>("button_powerup", use)->Init(Count, Sounds, 1250)->GetObject();
    };
    const auto priced = [this](const std::string& kit, const std::string& use) {
        const auto button = ShowKit<ButtonController>(kit, use);
        button->Init(Count, 1280, Sounds);
        return button->GetObject();
    };
    const struct {
        const char* Button;
        // A function rather than a finished button, so each one is built inside the loop and
        // formats its price under the culture just set.
        std::function<Handle<GameObject>()> Show;
    } cases[] = {
        {"a category's reroll on the round's set-up",
         [&] { return powerup("glyph: glyph_redo, rect: {size: [200, 88]}"); }},
        {"the secret word's reveal",
         [&] {
             return powerup(
                 "look: Primary, icon: hint, rect: {size: [192, 74]}, with: {Icon: {rect: {size: 44}}, "
                 "Parts: {row: {spacing: 4, padding: [8, 4]}}}");
         }},
        {"a row's hint", [&] { return priced("button_hint", ""); }},
        {"the marathon's skip, in Russian",
         [&] {
             return priced("button",
                           "look: Secondary, text: Пропуск, cost: coin, rect: {size: [244, 88]}, "
                           "with: {Parts: {row: {spacing: 8, padding: [14, 4]}}, TextContent: {style: body_strong}, "
                           "Cost: {rect: {h: 44}, row: {spacing: 4, padding: [6, 12, 0, 0]}}, "
                           "CostIcon: {rect: {size: 32}}}");
         }},
    };
    for (const std::string culture : {"fr-FR", "en-US"}) {
        Culture::SetCurrent(Culture::FromName(culture));
        for (const auto& [name, show] : cases) {
            const Handle<GameObject> button = show();
            Step();
            const auto price = button->FindChild("TextCost")->GetComponent<TextLabel>();
            const Rect box = price->GetTransform()->LocalRect();
            const std::string where = culture + ": " + price->DisplayedText() + " on " + name;
            // The text is first held against its own label, both in local coordinates. The coin is
            // a separate object, so the distance to it is measured on the screen, and merely
            // touching counts as a failure.
            EXPECT_GE(price->TextBounds().X, box.X) << where;
            EXPECT_LE(price->TextBounds().XMax(), box.XMax()) << where;
            EXPECT_GE(price->FontSize(), 24) << where;
            EXPECT_GT(ScreenBounds(price).X, ScreenBounds(button->FindChild("CostIcon")).XMax()) << where;
            // Takes the button away before the next case puts its own on the screen.
            Destroy(button);
        }
    }
}

TEST_F(WidgetControllersTest, AnInfoModalPagesToItsEndAndClosesAfterItsExit) {
    const auto modal = Spawn<InfoModalController>(R"({use: templates/kit/info_modal, InfoModalController: ,
        children: [{use: templates/kit/info_page}, {use: templates/kit/info_page}]})");
    bool reachedLast = false;
    modal->Open(Count, Sounds, [&] { reachedLast = true; });
    Advance(1);
    Tap(modal->FindChild("ActionButton"));
    // With two pages, the first tap reaches the last one and reports it at once. The second tap
    // closes the modal, but its callback waits until the exit has played.
    EXPECT_TRUE(reachedLast);
    Tap(modal->FindChild("ActionButton"));
    EXPECT_EQ(Calls, 0);
    Advance(1);
    EXPECT_EQ(Calls, 1);

    // An index beyond the end is brought back to the last page, which is 1 when there are two.
    modal->OpenSinglePage(99, Count, Sounds);
    EXPECT_EQ(modal->CurrentPage(), 1);
}

class LazyImageTest : public WidgetControllersTest {
protected:
    using Response = LazyImageController::Response;

    static Response Picture(const std::string& name) {
        return {true, ServiceResponseStatus::Ok, "", nullptr, Sprite::Load(name)};
    }

    const Handle<LazyImageController> Lazy = ShowKit<LazyImageController>("lazy_image");
    // Held separately because the image outlives the controller, which is gone once a real picture
    // has loaded.
    const Handle<Image> Shown = Lazy->GetComponent<Image>();
};

TEST_F(LazyImageTest, TheSixthFailureShowsTheDefaultPictureAndALaterSuccessReplacesIt) {
    Response answer;
    // The fetch captures answer by reference, so changing it later changes what the next attempt
    // gets. Until then it is an empty response, which counts as a failure. Each step makes one
    // attempt: five leave the image hidden and the sixth brings the default.
    Lazy->Init("a", [&] { return TaskFromResult(answer); }, 0, true);
    Lazy->OnImageLoaded.Add(Count);
    Step(5);
    EXPECT_FALSE(Shown->IsEnabled());
    Step();
    EXPECT_TRUE(Shown->IsEnabled());
    // The default picture also counts as loaded and raises the event, even though the attempts go
    // on.
    EXPECT_EQ(Calls, 1);

    answer = Picture("coin");
    Step();
    EXPECT_EQ(Shown->GetSprite(), Sprite::Load("coin"));
    EXPECT_FALSE(Lazy);
}

TEST_F(LazyImageTest, TheAnswerForAnEarlierAddressIsIgnored) {
    const TaskCompletionSource<Response> slow;
    Lazy->Init("old", [&] { return slow.GetTask(); });
    Step();
    EXPECT_TRUE(Shows(Lazy, "LoadingIcon"));
    Lazy->Init("new", [] { return TaskFromResult(Picture("gem")); });
    Step();
    // The old fetch succeeds only after the new one has; if its answer still counted, the coin
    // would replace the gem.
    slow.TrySetResult(Picture("coin"));
    EXPECT_EQ(Shown->GetSprite(), Sprite::Load("gem"));
    EXPECT_FALSE(Shows(Lazy, "LoadingIcon"));
}

TEST_F(LazyImageTest, AProfilePictureShowsItsPlayerOrAPlaceholder) {
    struct Fetcher : Service::IImageFetcherService {
        Task<Response> FetchLadderThumb(std::string) override { return {}; }
        Task<Response> FetchLadderFull(std::string) override { return {}; }
        Task<Response> FetchFlag(std::string) override { return {}; }
        Task<Response> FetchPlayerAvatar(std::string) override { return TaskFromResult(Picture("avatar_2")); }
        bool HasInternet() const override { return Online; }

        bool Online = true;
    };
    const auto fetcher = New<Fetcher>();
    const auto profile = ShowKit<ProfilePictureController>("profile_picture")->Init(nullptr, fetcher);
    EXPECT_TRUE(Shows(profile, "RandomPlayerAvatar"));
    // Without a player there is no picture to update, so the call throws rather than leaving the
    // placeholder in silence.
    EXPECT_THROW(profile->UpdatePicture(), InvalidOperationError);

    // The placeholder for a missing player depends on the connection: a random avatar when online,
    // the built-in one when offline.
    fetcher->Online = false;
    profile->Init(nullptr, fetcher);
    EXPECT_TRUE(Shows(profile, "PlayerAvatar"));

    // The fetcher is still offline at this point, yet the picture of a given player is requested
    // and shown.
    profile->Init(Domain::Samples::Player(), fetcher);
    Step();
    EXPECT_EQ(profile->UserAvatar()->GetComponent<Image>()->GetSprite(), Sprite::Load("avatar_2"));
}

TEST(GameModeExtensionsTest, ConvertsBetweenTheEnumerations) {
    using namespace Domain;
    using namespace GameModeExtensions;
    // The round trip over the whole enumeration fails if two modes share one mission mode, since
    // only one of them could come back.
    for (const GameMode mode : EnumValues<GameMode>())
        EXPECT_EQ(GameModeExtensions::ToGameMode(ToMissionGameMode(mode)), mode);
    EXPECT_EQ(ToMissionGameMode(GameMode::Ladder), MissionGameMode::Arcade);
    EXPECT_EQ(ToViewState(static_cast<GameMode>(9)), View::GameMode::Classic);
    // Unknown converts without an error although FeatureIsGameMode denies it, while a feature with
    // no matching mode throws. A false from that check therefore does not mean that the conversion
    // will throw.
    EXPECT_EQ(ToGameMode(FeatureType::Unknown), GameMode::Unknown);
    EXPECT_THROW(ToGameMode(FeatureType::AbaEventos), ArgumentOutOfRangeError);
    EXPECT_FALSE(FeatureIsGameMode(FeatureType::Unknown));
}

}  // namespace
}  // namespace Velkor::Quillo::Engine
