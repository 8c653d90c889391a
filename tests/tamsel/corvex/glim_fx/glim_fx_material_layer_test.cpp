/*
 * Checks that a layer renders its children into a picture, shows that picture through effect
 * images and can hide the originals, and that the blur clamps its samples at the edges. ShowLayer
 * builds the same 200 by 100 scene for both layer tests, and the tests differ in the fields they
 * splice in.
 */
#include "tamsel/corvex/glim_fx/glim_fx_material_layer.h"

#include "support/engine/input_fixture.h"

namespace Velkor::Tamsel::Corvex::GlimFx {
namespace {

class MaterialLayerTest : public InputFixture {
protected:
    Handle<GlimFxMaterialLayer> ShowLayer(const std::string& fields) {
        return Show("{rect: {size: [200, 100]}, GlimFxMaterialLayer: {" + fields +
                    "}, children: [{name: Red, color: FF0000}, {name: Spare, active: false}]}")
            ->GetComponent<GlimFxMaterialLayer>();
    }
};

TEST_F(MaterialLayerTest, ThePictureCoversTheContentAndTakesItsPlace) {
    const auto layer = ShowLayer(
        "Margins: [10, 4, 6, 8], HideContent: true, "
        "ImageMaterialSetupList: [Outline, {effect: Outline, order: back, _Width: 99}]");
    const Bitmap& picture = layer->RenderedSprite()->GetTexture()->Pixels();
    // The margins add 10 + 6 to the width and 4 + 8 to the height. The content therefore starts at
    // column 10 and row 8.
    EXPECT_EQ(glm::ivec2(picture.Width, picture.Height), glm::ivec2(216, 112));
    EXPECT_EQ(picture.GetPixel(10, 8), Color::FromRgb(0xFF0000));
    EXPECT_EQ(picture.GetPixel(9, 8).A + picture.GetPixel(10, 7).A, 0);

    const auto& images = layer->ImageMaterialSetupList;
    // The larger margins are on the left and at the bottom, so the picture's centre moves by (6 -
    // 10) / 2 and (4 - 8) / 2 to keep the content in place.
    EXPECT_EQ(images[0].EffectImage->GetTransform()->AnchoredPosition(), Vector2(-2, -2));
    EXPECT_EQ(images[0].EffectImage->GetMaterial()->GetFloat("_Width"), 8);
    EXPECT_EQ(images[1].EffectImage->GetMaterial()->GetFloat("_Width"), 99);
    EXPECT_EQ(images[1].EffectImage->Parent()->SiblingIndex(), 0);
    EXPECT_FALSE(layer->FindChild("Red")->IsActiveSelf());
}

TEST_F(MaterialLayerTest, RendersOnRequestOnceTheCopyHasStarted) {
    const auto layer = ShowLayer("UpdateMode: OnMethodCall, WaitInstanceStartMethod: true, BlurRender: true");
    // The request comes too early to render, but it isn't lost: the picture appears after one more
    // frame without a second call.
    layer->PreRenderUpdate();
    EXPECT_FALSE(layer->RenderedSprite());
    Step();
    EXPECT_EQ(layer->RenderedSprite()->Size(), Vector2(40, 20));
    EXPECT_FALSE(layer->FindChild("Spare")->IsActiveSelf());
}

TEST(BlurTest, SamplesStayInsideThePicture) {
    Bitmap picture = Bitmap::Blank(2, 1);
    picture.SetPixel(1, 0, Color::White);
    // The offsets are -2 and 48, so half of the samples fall on each edge.
    EXPECT_NEAR(Blurred(picture, 100, 2).GetPixel(0, 0).A, 0.5f, 0.01f);
}

}  // namespace
}  // namespace Velkor::Tamsel::Corvex::GlimFx
