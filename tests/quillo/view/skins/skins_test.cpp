/*
 * Checks the skin catalogue against the server's list, then the views that apply skins to frames,
 * timers and backgrounds. Ids run through all of it: the manager turns an id into a type or an
 * icon, and the views turn it into sprites, sounds and colours, with a default where no skin
 * matches.
 */
#include <set>

#include "quillo/view/skins/skin_views.h"
#include "support/engine/stage_fixture.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"

namespace Velkor::Quillo::View {
namespace {

using SkinsTest = StageFixture;

TEST_F(SkinsTest, TheCatalogueHasExactlyTheServersCollectibles) {
    std::set<std::string> offered;
    const AssetNode server = Assets::Document("server/collectibles");
    for (const AssetNode& item : server.Find("Items")->Items()) offered.insert(item.Find("Key")->Text());

    std::set<std::string> drawn;
    // Server keys carry their type as a prefix, such as "frame/gold", while the manager gives bare
    // ids. The prefix is put back before comparing.
    for (const auto& [type, kind] :
         {std::pair(SkinType::Theme, "theme/"), {SkinType::Duda, "timer/"}, {SkinType::Frame, "frame/"}}) {
        for (const std::string& id : SkinsManager::Default()->GetCollectibleIds(type)) drawn.insert(kind + id);
    }
    // Comparing whole sets catches a skin missing on either side.
    EXPECT_EQ(drawn, offered);
}

TEST_F(SkinsTest, EachViewTakesItsPlayersSkinOrTheDefault) {
    const auto screen = Spawn<SkinsSetupView>(R"(
SkinsSetupView: {PlayerSkins: ["@Mine", "@Timer"], OpponentSkins: ["@Theirs"]}
children:
  - {name: Mine, use: templates/skins/frame}
  - {name: Theirs, use: templates/skins/frame}
  - {use: templates/skins/timer})");
    const auto spriteOf = [&](const char* name) {
        return screen->FindChild(name)->GetComponentInChildren<Image>()->GetSprite()->Name();
    };
    // The first three ids are the player's theme, timer and frame, the last three the opponent's.
    screen->Setup("ocean", "bell", "gold", std::nullopt, std::nullopt, "stars");
    EXPECT_EQ(spriteOf("Mine"), "skins/frame_gold");
    EXPECT_EQ(spriteOf("Theirs"), "skins/frame_stars");
    EXPECT_EQ(screen->GetComponentInChildren<SkinTimerView>()->GetSfx(), Assets::Load<AudioClip>("DudaTimer2"));

    // The unknown timer id and the missing opponent frame both fall back to the default, replacing
    // the skins set above.
    screen->Setup("", "unknown", "", "", "", std::nullopt);
    EXPECT_EQ(spriteOf("Timer"), "skins/timer_default");
    EXPECT_EQ(spriteOf("Theirs"), "skins/frame_default");
}

TEST_F(SkinsTest, AThemeReplacesTheDefaultBackgroundAndColoursBoxes) {
    const auto theme = Spawn<SkinThemeView>(R"(
use: templates/skins/theme_background
holders: "@Knob"
children: [{name: Knob, solid: knob, SkinComponentHolderView: {HolderStyle: Handler, BackgroundImages: "@self"}}])");
    theme->Setup("default");
    // A repeated Setup must not add a second background, so the child count stays at 4.
    theme->Setup("default");
    EXPECT_EQ(theme->ChildCount(), 4);

    theme->Setup("ocean");
    Step();
    EXPECT_FALSE(theme->FindChild("DefaultBackground"));
    EXPECT_TRUE(theme->FindChild("MainImage")->IsActiveSelf());
    const auto knob = theme->GetComponentInChildren<Tamsel::Corvex::DsImageSolid>();
    EXPECT_EQ(knob->GetFillColorComponent().GetColor(), Assets::ColorNamed("sky"));
}

TEST_F(SkinsTest, IconsAreFoundByIdOrByTypeAndId) {
    SkinsManager& skins = *SkinsManager::Default();
    EXPECT_EQ(skins.GetSkinTypeById("gold"), SkinType::Frame);
    EXPECT_EQ(skins.LoadSkinIcon("drum")->Name(), "skins/timer_drum");
    // An unknown id gives null instead of an error.
    EXPECT_EQ(skins.LoadSkinIcon("unknown"), nullptr);
    // More than one type has a "default", so here the type must come with the id.
    EXPECT_EQ(skins.LoadSkinIcon(SkinType::Duda, "default")->Name(), "skins/timer_default");
}

}  // namespace
}  // namespace Velkor::Quillo::View
