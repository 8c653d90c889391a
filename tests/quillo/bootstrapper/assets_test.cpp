/*
 * Runs the asset checker over the game's own assets, then over short snippets with one wrong name
 * each. The first test prints the problems it gets, one to a line. The second shows that an empty
 * list means something, because every snippet has to lead to the problem quoted beside it.
 */
#include <cstdlib>

#include "base/strings.h"
#include "engine/assets/asset_check.h"
#include "support/engine/stage_fixture.h"

namespace Velkor::Quillo {
namespace {

using GameAssets = StageFixture;

// QUILLO_ASSETS=scenes/shop,templates/kit/card narrows the check to those files and folders.
TEST_F(GameAssets, AllLoadAndAreComplete) {
    // getenv gives null when the variable is not set, and then everything is checked. A variable
    // set to an empty text is not null and still takes the narrowed path.
    const char* chosen = std::getenv("QUILLO_ASSETS");
    const auto problems = chosen ? CheckAssets(Strings::Split(chosen, ",")) : CheckAllAssets();
    EXPECT_TRUE(problems.empty()) << Strings::Join(problems, "\n");
}

// Each of these names fails silently at run time, so the check must be what finds it.
TEST_F(GameAssets, TheCheckRefusesEveryWrongName) {
    // The wrong name may be a key, such as Entry, or sit deeper, such as the layout of Face inside
    // "with".
    const std::pair<const char*, const char*> cases[] = {
        {"{use: templates/kit/backdrop, layout: Papr}", "no layout 'Papr'"},
        {"{use: templates/kit/button, look: Purchace}", "no look 'Purchace'"},
        {"{use: templates/kit/button, with: {Face: {layout: Sideways}}}", "no layout 'Sideways'"},
        {"image_token: pearl", "pearl"},
        {"{solid_token: {shape: pill, color: mauve}}", "mauve"},
        {"solid: cardd", "no preset 'cardd'"},
        {"{style: huge}", "no preset 'huge'"},
        {"{style: body, color: inc}", "'inc' is neither"},
        {"animate: {Entry: fade_in}", "'Entry' is no preset"},
        {"animate: {Intro: fade_inn}", "no animation 'fade_inn'"},
        {"animate: {Intro: {play: fade_in, sound: NavegacaoCliqueBotaoo}}", "'NavegacaoCliqueBotaoo'"},
        {"{use: templates/kit/section_title, key: tab_homme}", "'tab_homme'"},
    };
    for (const auto& [yaml, problem] : cases) EXPECT_TRUE(FindsOneProblem(yaml, problem));
}

}  // namespace
}  // namespace Velkor::Quillo
