#include <cstdlib>

#include "base/strings.h"
#include "engine/assets/asset_check.h"
#include "support/engine/stage_fixture.h"

namespace Velkor::Quillo {
namespace {

using GameAssets = StageFixture;

// QUILLO_ASSETS=scenes/shop,templates/card narrows the check to those files and folders.
TEST_F(GameAssets, AllLoadAndAreComplete) {
    const char* chosen = std::getenv("QUILLO_ASSETS");
    const auto problems = chosen ? CheckAssets(Strings::Split(chosen, ",")) : CheckAllAssets();
    EXPECT_TRUE(problems.empty()) << Strings::Join(problems, "\n");
}

}  // namespace
}  // namespace Velkor::Quillo
