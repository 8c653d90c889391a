/*
 * Checks the offsets that a safe area gives its transform for fixed screen insets.
 */
#include "tamsel/util/safe_area.h"

#include "engine/render/screen.h"
#include "support/engine/stage_fixture.h"

namespace Velkor::Tamsel::Util {
namespace {

using SafeAreaTest = StageFixture;

TEST_F(SafeAreaTest, FullEdgesAreSetWhileASingleEdgeAddsUp) {
    Screen::Current().SetSafeInsets({10, 40, 20, 80});
    const Handle<SafeArea> area = GameObject::Create("Area")->AddComponent<SafeArea>();
    area->FixRectTransform(true, true);
    // `TopOnly` leaves the bottom offset at 0. The sides are expected at 10 and 20, the insets
    // themselves, whatever the factor of 1.5.
    area->Config(VerticalOptions::TopOnly, BehaviourOptions::ScaleDown, 0.5f, HorizontalOptions::FullWidth,
                 BehaviourOptions::ScaleDown, 1.5f, true);
    area->ForceUpdate();
    EXPECT_EQ(area->GetTransform()->OffsetMin(), Vector2(10, 0));
    EXPECT_EQ(area->GetTransform()->OffsetMax(), Vector2(-20, -80));
}

}  // namespace
}  // namespace Velkor::Tamsel::Util
