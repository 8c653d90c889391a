#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "tamsel/corvex/glim_fx/glim_fx_materials_config.h"
#include "tamsel/corvex/glim_fx/glim_fx_sprite_render.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

/// One effect image of a layer. In assets: `Shine`, or `{effect: Outline, order: back, _Width: 6}`.
struct ImageMaterialSetup {
    REFLECTED(ImageMaterialSetup);
    NESTED_ENUM(layerOrder, Front = 0, Back = 1);

    layerOrder LayerOrder = layerOrder::Front;
    GlimFx::GlimFxMaterialConfigComponent GlimFxMaterialConfigComponent;
    GlimFx::MaterialSetup MaterialSetup;
    /// The image's own copy, which the layer makes as it starts unless there is one.
    Ref<Velkor::Material> Material;
    /// A DsImage, or in the world a SpriteRenderer.
    Handle<Graphic> EffectImage;
};

/// Puts shader effects on a whole piece of the interface: it takes a picture of its children, and shows that through
/// one image for each effect, in front of them, behind them or in their place.
class GlimFxMaterialLayer : public GlimFxSpriteRender {
    REFLECTED(GlimFxMaterialLayer);

public:
    NESTED_ENUM(updateMode, OnMethodCall = 0, OnStart = 1, FixedFramerate = 2, UpdateSkipFrame = 3, OnLateUpdate = 4);

    /// Takes a new picture, unless one is being taken.
    void PreRenderUpdate();
    /// Leaves alone the children that were inactive when the layer was created.
    void SetChildrenActive(bool active);
    void SetImagesMaterials();
    void UpdateImageSprites();

    std::vector<ImageMaterialSetup> ImageMaterialSetupList;
    /// Keeps the present picture.
    bool AvoidUpdate = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    Handle<GameObject> CreateHolder(std::string name);
    void CreateImage(ImageMaterialSetup& setup);
    /// Switches the effect images on or off.
    void PreRenderSetActive(bool active);
    void HideContentIfAsked();

    updateMode UpdateMode_ = updateMode::OnStart;
    int FrameSkip_ = 2;
    int Fps_ = 10;
    bool HideContent_ = false;
    /// Puts the images under the first child, so that they move with it. Not with HideContent.
    bool MoveLayersToFirstObject_ = false;
    // The sorting orders of the images of content in the world.
    int HighestOrder_ = 1;
    int LowestOrder_ = -1;

    // In the table, so that a clone of a live layer keeps the images that it was cloned with.
    bool Awoken_ = false;
    Handle<GameObject> ImagesHolderFront_;
    Handle<GameObject> ImagesHolderBack_;
    std::vector<Handle<GameObject>> ChildrenList_;

    int CurrentFrame_ = 0;
    bool IsRendering_ = false;
};

}  // namespace Velkor::Tamsel::Corvex::GlimFx
