/*
 * Checks how presets are looked up, how colours and solids blend, and what reaches meshes,
 * materials and labels in the end. Values come from YAML, read either straight into a component
 * through Parse or into a whole object through Spawn. The tests then read the far end of the path:
 * a component's getters, a material's properties, mesh vertices or the label beside the text.
 */
#include "base/console.h"
#include "engine/assets/asset_reader.h"
#include "support/engine/stage_fixture.h"
#include "tamsel/corvex/design_system/design_system_manager.h"
#include "tamsel/corvex/design_system/ds_image.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"
#include "tamsel/corvex/design_system/ds_text.h"
#include "tamsel/corvex/design_system/solid_material_updater.h"

namespace Velkor::Tamsel::Corvex {
namespace {

class PresetsTest : public StageFixture {
protected:
    // T must be default constructible, and the reader fills it in place, so a key that the YAML
    // leaves out keeps whatever the reader and T's defaults give it.
    template <class T>
    static T Parse(const std::string& yaml) {
        T value;
        AssetReader().Read(AssetNode::Parse(yaml, "test"), value);
        return value;
    }
};

TEST_F(PresetsTest, AnOverrideAnswersFirstAndAnUnknownIdGivesTheFirstPreset) {
    auto manager = Parse<DesignSystemManager>(R"(
UpdateOnAwake: true
ActiveDsConfigManager: {DsConfigColor: {a: FF0000, b: 00FF00}}
OverrideDsConfigManagerList: [{DsColorComponentConfigList: {b: 0000FF}}])");
    const auto colorOf = [&](const std::string& id) {
        return manager.GetPresetComponentById<DsColorComponentConfig>(id)->ExtraData();
    };
    EXPECT_EQ(colorOf("b"), " -> 00FF00FF");
    manager.SetOverride(0);
    EXPECT_EQ(colorOf("b"), " -> 0000FFFF");
    // The override list has no preset for this id either, and the red that comes back is preset a
    // of the main list, not the blue of the override.
    EXPECT_EQ(colorOf("unknown"), " -> FF0000FF");
    // Switching off the single override entry is enough to uncover the main preset again; the
    // override manager itself stays selected.
    manager.DsConfigManagerOverride()->DsColorComponentConfigList.GetList()[0]->Override = false;
    EXPECT_EQ(colorOf("b"), " -> 00FF00FF");
    // Two presets are configured, so 2 is one past the last valid index. In the other direction an
    // index out of range, here 7, gives the first id.
    EXPECT_EQ(manager.GetPresetIndexById<DsColorComponentConfig>("unknown"), 2);
    EXPECT_EQ(manager.GetPresetIdByIndex<DsColorComponentConfig>(7), "a");
    EXPECT_EQ(manager.GetPresetComponentById<DsTextComponentConfig>("a"), nullptr);
}

TEST_F(PresetsTest, ColoursBlendByCornerWithoutDisturbingTheirSource) {
    const auto start = Parse<DsColorComponent>("[white, black]");
    DsColorComponent color = start.Instance();
    // Halfway to red, the white corner becomes (1, 0.5, 0.5) and the black one (0.5, 0, 0). The
    // blend changes the instance, so start must still be white afterwards.
    color.BlendComponent(DsColorComponent::Of({1, 0, 0, 1}), 0.5f, true, true);
    EXPECT_EQ(color.GetTopRightColor(), (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(color.GetBottomLeftColor(), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(start.GetTopRightColor(), Color::White);
    // The expected colour lies halfway between the input and opaque black: the 1s drop to 0.5 and
    // the alpha rises from 0 to 0.5.
    EXPECT_EQ(ColorComponentParameters::GetNormalizedColor({1, 1, 1, 0}, -0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));

    ConsoleCapture console;
    color.BlendComponent({}, 1, true, true);
    EXPECT_EQ(console.TakeErrors(),
              std::vector<std::string>{"Corvex Design System: obj 'DsColorComponent' \nComponente destino é nulo."});
}

TEST_F(PresetsTest, ASolidBlendGrowsEffectsFromNothingInAMaterialOfItsOwn) {
    DsSolidComponent solid = DsSolidComponent::Named("box");
    const Ref<Material> shared = solid.GetSolidComponentParameters().Material;
    solid.BlendComponent(Parse<DsSolidComponent>("{round: 21, outline: 4, outline_behind: true}"), 0.5f, true, true);
    const auto blended = SolidMaterialUpdater::UpdateSolidParameters(*solid.GetSolidComponentParameters().Material);
    // Halfway from 28 to 21 is 24.5, which ends as 24. The third corner starts from a smaller
    // radius and so ends at 14.
    EXPECT_EQ(blended.BorderSettingsRadius, (BorderSettings{24, 24, 14, 24}));
    EXPECT_EQ(blended.Outline, (OutlineSettings{.Thickness = 2, .SendToBack = true}));
    EXPECT_EQ(shared->GetInt("_CornerRoundTopLeft"), 28);
}

TEST_F(PresetsTest, ASolidSurvivesItsMaterial) {
    const auto solid = Parse<DsSolidComponent>("{preset: card, shadow: [-2, 0.5, 9, 3], outline_offset: [1, 2]}");
    const SolidComponentParameters& written = solid.GetSolidComponentParameters();
    // The material holds -3 where the YAML says -2, which matches -2 less the outline offset's 1.
    // Reading the material back has to undo this to equal the written parameters.
    EXPECT_EQ(written.Material->GetFloat("_ShadowPosX"), -3);
    EXPECT_EQ(SolidMaterialUpdater::UpdateSolidParameters(*written.Material), written.GetInstance());
}

TEST_F(PresetsTest, ASolidMeshReachesAsFarAsItsShadow) {
    const auto solid = Spawn<DsImageSolid>("{rect: {size: [200, 100]}, solid: {shadow: [4, 1, 10], color: white 20%}}");
    const Mesh& mesh = solid->GetMesh();
    EXPECT_EQ(mesh.VertexCount(), 64);
    // Half the size is 100 by 50. The mesh reaches 13 further on the left and right, but 17 below
    // and 9 above, which is the same 13 moved down by 4.
    EXPECT_EQ(mesh.Bounds(), Rect::FromMinMax({-113, -67}, {113, 59}));
    EXPECT_EQ(Vector2(mesh.Vertices[2].Uv0), Vector2(0.25f, 0.375f));
    EXPECT_EQ(mesh.Vertices[2].Color[3], 51);
}

TEST_F(PresetsTest, ASlicedImageSpreadsItsGradientOverItsCells) {
    WriteAsset("sprites/frame.svg", R"(<svg viewBox="0 0 30 30" data-border="10 10 10 10"></svg>)");
    const auto image = Spawn<DsImage>(
        "{rect: {size: 100}, image: frame, color: [white, black], DsImage: {Type: Sliced, FillCenter: false}}");
    // Slicing makes nine cells, and without the centre eight remain, at four vertices each.
    ASSERT_EQ(image->GetMesh().VertexCount(), 32);
    // The vertex sits on the inner edge of the 10 unit border in a height of 100, so it is one
    // tenth white: 25.5, rounded to 26.
    EXPECT_EQ(image->GetMesh().Vertices[1].Color[0], 26);

    image->SetType(ImageType::Simple);
    image->SetColor(DsColorComponent::Of(Color::White), DsColorComponent::Of({0, 1, 0, 1}),
                    DsColorComponent::Named("black"));
    EXPECT_EQ(image->GetMaterial(), image->MaterialRGB);
    // With three colours the second one travels in the vertex normal, so its green shows up as (0,
    // 1, 0).
    EXPECT_EQ(image->GetMesh().Vertices[0].Normal, Vector3(0, 1, 0));
}

TEST_F(PresetsTest, AStyleReachesTheLabelWhateverTheOrderOfTheKeys) {
    const auto text = Spawn<DsText>("{active: false, color: mist, align: left, style: tag, text: Rare}");
    const auto label = text->GetComponent<TextLabel>();
    EXPECT_EQ(label->GetColor(), Assets::ColorNamed("mist"));
    EXPECT_EQ(label->Alignment(), TextAlignment::Left);
    EXPECT_EQ(label->FontStyle(), FontStyles::UpperCase);

    // A colour set directly on the label must outlast activation, so waking up may not apply the
    // component's colour again.
    label->SetColor(Color::Black);
    text->SetActive(true);
    EXPECT_EQ(label->GetColor(), Color::Black);
}

}  // namespace
}  // namespace Velkor::Tamsel::Corvex
