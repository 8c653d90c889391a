/*
 * Checks that views take colours, images, texts and layouts from the design system's tables by id
 * or index. The tests cover the tables first, with their fallbacks and shared ids, then the views
 * that apply tokens, and last the layout helpers that size images and spread rows. A view's
 * selection fields take effect when an UpdateDesign call follows, whereas ShowColor and
 * ShowFillColor choose and apply in one call.
 */
#include "quillo/view/design_system/ds_config.h"
#include "quillo/view/design_system/ds_layout.h"
#include "quillo/view/design_system/ds_sampler.h"
#include "quillo/view/design_system/image_wrapper.h"
#include "quillo/view/design_system/layout_utilities.h"
#include "support/engine/stage_fixture.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {
namespace {

class TokenViewsTest : public StageFixture {
protected:
    // This is the active config of the default manager, returned by reference, so a change made
    // through it would reach other users of that config.
    static Tokens::DsConfig& Config() { return *Tokens::DesignSystemManager::Default()->ActiveDsConfig; }
};

TEST_F(TokenViewsTest, TheTablesHoldEveryIdThatCodeChooses) {
    // The Require calls append what they miss to this list, and comparing it with an empty one
    // prints the missing ids when the test fails.
    std::vector<std::string> problems;
    for (const char* id : {"0", "6"}) Config().RequireColor(problems, "0", id);
    for (const int id : {0, 2, 15, 16, 17, 18, 19, 20, 21, 22})
        Config().RequireColor(problems, "1", std::to_string(id));
    Config().RequireColor(problems, "2", "0");
    for (const char* id : {"0", "1", "3", "5", "6", "7"}) Config().RequireImage(problems, "1", id);
    EXPECT_EQ(problems, std::vector<std::string>());
}

TEST_F(TokenViewsTest, LookUpsFallBack) {
    // An unknown id gives index 0, a group index out of range gives white, and a text index out of
    // range gives the default label itself, which is why addresses are compared.
    EXPECT_EQ(Config().GetColorGroupIndexById("nowhere"), 0);
    EXPECT_EQ(Config().GetColorIndexById(1, "nowhere"), 0);
    EXPECT_EQ(Config().GetColorByIndex(9, 0), Color::White);
    EXPECT_EQ(&Config().GetDsTextLabelByIndex(99), &Config().DefaultTextLabel);

    Tokens::DsConfig doubled;
    // Resizing creates two groups with the same default id. Unlike tokens within a group, groups
    // that share an id make the look-up throw.
    doubled.ColorGroupList.resize(2);
    EXPECT_THROW(doubled.GetColorGroupIndexById("0"), ArgumentError);
}

TEST_F(TokenViewsTest, ALaterTokenTakesASharedIdAndOnlyAnExistingConfigBecomesActive) {
    Tokens::DsColorGroup group;
    group.List.resize(3);
    group.List[0].Id = group.List[2].Id = "twice";
    // Entries 0 and 2 share the id, and the later one wins.
    EXPECT_EQ(group.GetIndexById("twice"), 2);

    const auto manager = New<Tokens::DesignSystemManager>();
    manager->AvailableDsConfigs = {New<Tokens::DsConfig>()};
    int updates = 0;
    manager->AddOnUpdate([&] { ++updates; });
    // The manager has one config, so index 1 is out of range: nothing becomes active and no
    // listener is told.
    manager->SetDsConfigByIndex(1);
    EXPECT_FALSE(manager->ActiveDsConfig);
    EXPECT_EQ(updates, 0);
    manager->SetDsConfigByIndex(0);
    EXPECT_EQ(manager->ActiveDsConfig, manager->AvailableDsConfigs[0]);
    EXPECT_EQ(updates, 1);
}

TEST_F(TokenViewsTest, ASpecialSolidIsColouredThroughItsOwnMaterial) {
    const auto view = Spawn<DsSolidView>("solid_token: {shape: pill, color: sun}");
    // The copy is made before the colours change, so it would show the new ones if both views
    // wrote to a shared material.
    const auto other = Instantiate(view);
    // With the gradient on, one colour token supplies two colours: its bottom colour goes to the
    // top left and its top colour to the bottom right.
    view->UseGradient = true;
    view->ShowFillColor("0", "6");
    const Material& material = *view->Image->GetMaterial();
    EXPECT_EQ(material.GetColor("_TopLeftColor"), Assets::ColorNamed("mint_bottom"));
    EXPECT_EQ(material.GetColor("_BottomRightColor"), Assets::ColorNamed("mint_top"));
    EXPECT_EQ(material.GetColor("_Blue"), Assets::ColorNamed("ink"));
    EXPECT_EQ(other->Image->GetMaterial()->GetColor("_TopLeftColor"), Assets::ColorNamed("sun"));
}

TEST_F(TokenViewsTest, AChoiceMadeBeforeTheViewIsActiveLasts) {
    const auto text = Spawn<DsTextLabelView>("{active: false, text_token: label}");
    text->SelectedTextIndex = 3;
    text->SelectedColorIndex = 5;
    text->UpdateDesignByIndex();
    // Activation must not put the label token from the description back over the indexes chosen
    // while the view was inactive.
    text->SetActive(true);
    EXPECT_EQ(text->TextLabel->GetColor(), Color::White);
    EXPECT_EQ(text->TextLabel->FontSizeMax(), 44);
}

TEST_F(TokenViewsTest, NamedLayoutsCanChooseTokens) {
    const auto icon = Spawn<DsImageView>("{image_token: coin, layouts: {Gems: {self: {image_token: gem}}}}");
    icon->GetComponent<Tamsel::Corvex::DsLayoutChanger>()->ChangeTo("Gems");
    EXPECT_EQ(icon->Image->GetSprite()->Name(), "gem");
}

TEST_F(TokenViewsTest, TheAssetCheckRefusesUnknownTokens) {
    // Each description has a single unknown name or id among valid ones, so exactly one problem is
    // expected from it.
    for (const char* yaml : {"image_token: pearl", "solid_token: {shape: pill, border: pink}", "text_token: huge",
                             "{image_token: coin, DsColorView: {SelectedColorGroupId: 1, SelectedColorId: 99}}",
                             "{use: templates/design/tag, DsLayoutView: {SelectedLayoutStyleId: odd}}"}) {
        EXPECT_TRUE(FindsOneProblem(yaml, "")) << "The check lets it pass, or finds more.";
    }
}

TEST_F(TokenViewsTest, ACapturedStyleComesBack) {
    const auto tag = Instantiate<DsLayoutView>("templates/design/tag");
    const auto label = tag->GetComponentInChildren<DsTextLabelView>();
    // The label is moved and recoloured before the capture, so the style has values to bring back.
    // A second capture under the same name is refused.
    label->GetTransform()->SetAnchoredX(7);
    label->ShowColor("0", "7");
    EXPECT_TRUE(tag->DsLayout->CreateLayoutStyle("Mine", *tag, tag->ObjectInfoList));
    EXPECT_FALSE(tag->DsLayout->CreateLayoutStyle("Mine", *tag, tag->ObjectInfoList));

    // Applying another style first overwrites the size and colour, so the checks after it cannot
    // pass on values that were simply left in place.
    tag->SelectedLayoutStyleId = "loss";
    tag->UpdateDesignById();
    EXPECT_EQ(tag->GetTransform()->Size(), Vector2(100, 44));
    EXPECT_EQ(label->TextLabel->GetColor(), Color::White);

    // Index 3 is the captured style, and it restores the width of 120, the label's offset of 7 and
    // its colour.
    tag->SelectedLayoutStyleIndex = 3;
    tag->UpdateDesignByIndex();
    EXPECT_EQ(tag->GetTransform()->Width(), 120);
    EXPECT_EQ(label->GetTransform()->AnchoredPosition().x, 7);
    EXPECT_EQ(label->TextLabel->GetColor(), Assets::ColorNamed("sun"));
}

TEST_F(TokenViewsTest, TheSamplerShowsOneSetOfSamples) {
    const auto sampler = Instantiate<DsSamplerView>("scenes/design/sampler_scene");
    sampler->Populate();
    // The second call must replace the first set of samples, or the counts below would double.
    sampler->Populate();
    EXPECT_EQ(sampler->FindChild("ColorHolder")->ChildCount(), 2);
    EXPECT_EQ(sampler->FindChild("TextHolder")->Children().back()->Name(), "Separator");
    EXPECT_EQ(sampler->FindChild("LayoutGroup_0/Holder")->ChildCount(), 5);
}

TEST_F(TokenViewsTest, AWrapperKeepsTheMarginOutside) {
    WriteAsset("sprites/wide.svg", R"(<svg viewBox="0 0 200 100"></svg>)");
    const auto wrapper = Spawn<ImageWrapper>(R"(
Canvas:
children:
  - {rect: {size: [90, 80]}, ImageWrapper: {ImageMargin: [20, 0, 10, 10]}, children: [{name: Image, sprite: wide}]})");
    Step();
    const auto image = wrapper->GetComponentInChildren<Image>();
    // The margins belong to the sprite and scale with it. Without them the 200 by 100 sprite
    // measures 180 by 80, which fits the 90 by 80 wrapper at half size, so the whole image is 100
    // by 50. The left margin of 10 then sticks out, which moves the centre by -5.
    EXPECT_EQ(image->GetTransform()->Size(), Vector2(100, 50));
    EXPECT_EQ(image->GetTransform()->AnchoredPosition(), Vector2(-5, 0));

    image->SetType(ImageType::Sliced);
    wrapper->GetTransform()->SetWidth(100);
    // A sliced image does not scale its margins: 100 + 20 wide and 80 + 20 high.
    EXPECT_EQ(image->GetTransform()->Size(), Vector2(120, 100));
}

TEST_F(TokenViewsTest, AGradientImageKnowsEachVertexsPlace) {
    const auto image =
        Spawn<Image2Gradient>("{rect: {size: [320, 40]}, Image2Gradient: {Type: Sliced}, sprite: rounded}");
    // A sliced image has nine parts of four vertices. The second UV set holds a vertex's place as
    // a fraction of the rect: 0.1 of 320 is 32, and 0.5 of 40 is 20.
    ASSERT_EQ(image->GetMesh().VertexCount(), 36);
    EXPECT_EQ(Vector2(image->GetMesh().Vertices[2].Uv1), Vector2(0.1f, 0.5f));
}

TEST_F(TokenViewsTest, ARowThatDoesNotFillItsViewportIsSpread) {
    const auto row = Spawn<HorizontalLayoutGroup>(R"(
name: Viewport
rect: {size: [1000, 100]}
children:
  - row: 0
    fit: width
    rect: {anchor: left}
    LayoutAjuster: {ViewportRectTransform: "@Viewport", ContentRectTransform: "@self"}
    children: [{rect: {w: 100}}, {rect: {w: 200}}])");
    // The copy makes three items of 100, 200 and 100. The 600 left of the viewport's 1000 is
    // shared among two gaps and two ends, 150 each.
    Instantiate(row->Child(0), row);
    Step(3);
    EXPECT_EQ(row->Spacing(), 150);
    EXPECT_EQ(row->Padding().Left, 150);
}

}  // namespace
}  // namespace Velkor::Quillo::View
