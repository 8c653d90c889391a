#include "engine/layout/layout_element.h"
#include "tamsel/corvex/animation_fixture.h"
#include "tamsel/corvex/design_system/ds_image.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

using LayoutAnimationTest = AnimationFixture;

TEST_F(LayoutAnimationTest, BlendsIntoTheLayoutAndEndsAsItsChangerWould) {
    const std::string yaml = R"(
rect: {size: 400}
animate: {Equip: {layout: Open, time: 1, ease: linear}}
layouts:
  Shut: {}
  Open:
    Box: {rect: {anchor: top_left, size: [300, 200], angle: -10}, color: white}
    Badge: {active: true}
    Hint: {active: false}
children:
  - {name: Box, rect: {size: 100}, solid: box, color: black}
  - {name: Badge, active: false}
  - {name: Hint})";
    const auto view = Start(yaml);
    const auto box = view->GetComponentInChildren<DsImageSolid>();
    const Task<bool> change = view->PlayAnimationAsync(Equip);
    Advance(0.5);
    EXPECT_EQ(view->GetComponent<DsLayoutChanger>()->GetCurrentLayoutName(), "Open");
    EXPECT_NEAR(box->GetTransform()->Width(), 200, 3);
    EXPECT_NEAR(box->GetTransform()->Angle(), 355, 0.2);
    EXPECT_NEAR(box->GetFillColorComponent().GetColor().R, 0.5, 0.02);
    EXPECT_TRUE(view->FindChild("Badge")->IsActiveSelf());
    EXPECT_TRUE(view->FindChild("Hint")->IsActiveSelf());

    Await(change);
    const auto switched = Spawn<DsLayoutChanger>(yaml);
    switched->ChangeTo("Open");
    EXPECT_EQ(box->GetTransform()->GetState(), switched->FindChild("Box")->GetTransform()->GetState());
    EXPECT_EQ(box->GetFillColorComponent().GetColor(), Color::White);
    EXPECT_FALSE(view->FindChild("Hint")->IsActiveSelf());
}

TEST_F(LayoutAnimationTest, StaggersItsObjectsAndSwapsASpriteWhileItIsGone) {
    const auto view = Start(R"(
animate: {Equip: {layout: Gems, time: 0.4, swap: Scale, Delay: 0.1, AppliesWholeLayout: false}}
layouts: {Coins: {}, Gems: {A: {image: gem}, B: {image: gem}}}
children: [{name: A, image: coin}, {name: B, image: coin}])");
    const auto spriteOf = [&](const char* name) { return view->FindChild(name)->GetComponent<DsImage>()->GetSprite(); };
    const Task<bool> change = view->PlayAnimationAsync(Equip);
    Advance(0.19);
    EXPECT_EQ(spriteOf("A"), Sprite::Load("coin"));
    EXPECT_LT(ScaleOf(view->FindChild("A")), 0.01);
    Advance(0.05);
    EXPECT_EQ(spriteOf("A"), Sprite::Load("gem"));
    EXPECT_EQ(spriteOf("B"), Sprite::Load("coin"));
    Await(change);
    EXPECT_EQ(spriteOf("B"), Sprite::Load("gem"));
    EXPECT_EQ(ScaleOf(view->FindChild("B")), 1);
}

TEST_F(LayoutAnimationTest, ATimeScaleHastensTheTimelinesButNotTheSwap) {
    const auto view = Start(R"(
animate: {Equip: {layout: Gems, time: 0.4, swap: Scale, KinemationAttrs: {TimeScale: 2}}}
layouts: {Coins: {}, Gems: {A: {image: gem}}}
children: [{name: A, image: coin}])");
    const auto a = view->FindChild("A");
    view->PlayAnimation(Equip);
    Advance(0.15);
    EXPECT_GT(ScaleOf(a), 0.3) << "It grows back from 0.1 s.";
    EXPECT_EQ(a->GetComponent<DsImage>()->GetSprite(), Sprite::Load("coin"));
    Advance(0.1);
    EXPECT_EQ(ScaleOf(a), 1);
    EXPECT_EQ(a->GetComponent<DsImage>()->GetSprite(), Sprite::Load("gem")) << "The swap waits for 0.2 s.";
}

TEST_F(LayoutAnimationTest, AnUnsetPreferredSizeStandsForThatOfTheGroup) {
    const auto view = Start(R"(
animate: {Equip: {layout: Open, time: 1, ease: linear}}
layouts: {Shut: {}, Open: {Drawer: {element: {height: -1}, column: {padding: 0}}}}
children: [{name: Drawer, element: {height: 20}, column: , children: [{element: {height: 220}}]}])");
    view->PlayAnimation(Equip);
    Advance(0.5);
    EXPECT_NEAR(view->GetComponentInChildren<LayoutElement>()->PreferredHeight(), 120, 3);
}

TEST_F(LayoutAnimationTest, AResetTakesBackABlendedColour) {
    const auto box =
        Start("{solid: box, color: sun, animate: {Action: {fill: coral, time: 1}, Idle: {steps: [], reset: true}}}");
    const auto fill = [&] { return box->GetComponent<DsImageSolid>()->GetFillColorComponent().GetColor(); };
    Await(box->PlayAnimationAsync(Action));
    EXPECT_EQ(fill(), Assets::ColorNamed("coral"));
    box->PlayAnimation(Idle);
    EXPECT_EQ(fill(), Assets::ColorNamed("sun"));
}

}  // namespace
}  // namespace Velkor::Tamsel::Corvex::Kinem
