/*
 * Shows an object's content again through effect materials, with one image for each configured
 * layer, in front of the content or behind it. OnCreate records the content and builds the holders
 * and images, OnStart gives the images their materials, and the update mode then decides when
 * PreRenderUpdate runs. That method switches the content on and the layers off, has the sprite
 * updated, and completes in a callback that puts the new sprite on the layers. A reader registered
 * here also lets assets describe a layer in short forms.
 */
#include "tamsel/corvex/glim_fx/glim_fx_material_layer.h"

#include <algorithm>
#include <utility>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/assets/asset_reader.h"
#include "engine/layout/layout_element.h"
#include "engine/render/canvas_group.h"
#include "tamsel/corvex/design_system/ds_image.h"
#include "tamsel/corvex/kinem/kinemator.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

FIELD_TABLE(ImageMaterialSetup, (), LayerOrder, GlimFxMaterialConfigComponent, MaterialSetup, Material,
            (EffectImage, Optional));
FIELD_TABLE(GlimFxMaterialLayer, (GlimFxSpriteRender), ImageMaterialSetupList, UpdateMode_, FrameSkip_, Fps_,
            HideContent_, MoveLayersToFirstObject_, HighestOrder_, LowestOrder_, AvoidUpdate, Awoken_,
            (ImagesHolderFront_, Optional), (ImagesHolderBack_, Optional), ChildrenList_, PreRenderUpdate,
            SetImagesMaterials, UpdateImageSprites);

namespace {

// At 100 pixels per unit this would be 0.01. It serves only layers outside the UI, which are
// placed in world units.
constexpr float WorldUnitsPerPixel = 1 / CanvasScaler::DefaultPixelsPerUnit;

/// Starts from the effect's entry in the materials configuration.
void ReadEffect(AssetReader& reader, const AssetNode& node, ImageMaterialSetup& setup) {
    materialType type = materialType::None;
    reader.Read(node, type);
    const std::optional<MaterialSetup> effect = GlimFxMaterialsConfig::Load()->GetMaterialSetup(type);
    if (!effect) node.Fail("This effect has no material.");
    setup.MaterialSetup = *effect;
    setup.GlimFxMaterialConfigComponent = {type, effect->MaterialPropertiesSetup};
}

void ReadProperty(AssetReader& reader, const AssetNode& key, const AssetNode& value, ImageMaterialSetup& setup) {
    auto& properties = setup.GlimFxMaterialConfigComponent.MaterialPropertiesSetup.MaterialProperties;
    // An asset can only override properties the effect already lists, so a misspelt name fails
    // here instead of adding an entry.
    const auto property = std::ranges::find(properties, key.Text(), &MaterialProperty::PropertyName);
    if (property == properties.end()) key.Fail("The effect has no such property.");
    // Each type's value is in the field of the same name.
    const Field& field =
        AssetReader::FieldNamed(key, EnumName(property->MaterialPropertyType), ClassOf<MaterialProperty>());
    // The value is parsed as the field's own type and written straight into the property found
    // above.
    reader.Read(value, field.Type(), field.AddressIn(&*property));
}

// This constant exists for its initialiser, which registers the reader during static
// initialisation. A plain value is taken as an effect, a map without "effect" is read field by
// field, and a map with it is an effect plus overrides.
const bool Registered =
    RegisterValueReader<ImageMaterialSetup>([](AssetReader& reader, const AssetNode& node, ImageMaterialSetup& setup) {
        if (!node.IsMap()) return ReadEffect(reader, node, setup);
        const AssetNode* effect = node.Find("effect");
        if (!effect) return reader.ReadFields(node, ClassOf<ImageMaterialSetup>(), &setup);
        // The effect comes first, wherever it stands in the map, because it replaces the property
        // list that the other keys then edit. Read later, it would wipe out their values.
        ReadEffect(reader, *effect, setup);
        for (const auto& [key, value] : node.Entries()) {
            if (key.Text() == "order") {
                reader.Read(value, setup.LayerOrder);
            } else if (key.Text() != "effect") {
                ReadProperty(reader, key, value, setup);
            }
        }
    });

}  // namespace

void GlimFxMaterialLayer::OnCreate() {
    // Sets the flag and tests its former value in one step, so a second call cannot build a second
    // set of holders.
    if (std::exchange(Awoken_, true)) return;
    // Taken before the holders exist, so they never count as content. Children inactive at this
    // point are left out, otherwise SetChildrenActive(true) would switch them on.
    ChildrenList_ = Lists::Where(Children(), [](const Handle<GameObject>& child) { return child->IsActiveSelf(); });
    ImagesHolderFront_ = CreateHolder("OverlayImagesHolder-Front");
    ImagesHolderBack_ = CreateHolder("OverlayImagesHolder-Back");
    ImagesHolderBack_->SetAsFirstSibling();
    for (ImageMaterialSetup& setup : ImageMaterialSetupList) CreateImage(setup);
}

Handle<GameObject> GlimFxMaterialLayer::CreateHolder(std::string name) {
    // With HideContent_ set, the holders must stay out of the first child: hiding the content
    // deactivates that child, and the layers would vanish with it.
    const bool inFirstChild = MoveLayersToFirstObject_ && !HideContent_ && ChildCount() > 0;
    const auto holder = GameObject::Create(std::move(name), inFirstChild ? AnyObject(Child(0)) : AnyObject(this));
    // Stays off until the callback in PreRenderUpdate turns it on, so no layer appears before the
    // first sprite update is done.
    holder->SetActive(false);
    holder->AddComponent<Kinem::KinematorChildConfig>()->IgnoredAsFirstChild = true;
    if (!IsUiElement()) return holder;

    // In the UI, the holder covers its parent without taking a place in the parent's layout, and
    // lets input through to what lies beneath.
    holder->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    holder->GetTransform()->FillParent();
    const auto group = holder->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    return holder;
}

void GlimFxMaterialLayer::CreateImage(ImageMaterialSetup& setup) {
    const bool isBack = setup.LayerOrder == ImageMaterialSetup::layerOrder::Back;
    const auto object =
        GameObject::Create("GlimFxRenderedLayer-" + EnumName(setup.GlimFxMaterialConfigComponent.MaterialType),
                           isBack ? ImagesHolderBack_ : ImagesHolderFront_);
    // The kind of component chosen here decides which branch UpdateImageSprites takes later.
    if (IsUiElement()) {
        const auto image = object->AddComponent<DsImage>();
        image->FullSizedShape = true;
        setup.EffectImage = image;
    } else {
        setup.EffectImage = object->AddComponent<SpriteRenderer>();
        setup.EffectImage->SetSortingOrder(isBack ? LowestOrder_ : HighestOrder_);
    }
}

void GlimFxMaterialLayer::OnStart() {
    // Done in every mode, so the images have their materials before this method starts any update.
    SetImagesMaterials();
    if (UpdateMode_ == updateMode::OnStart) {
        HideContentIfAsked();
        PreRenderUpdate();
    } else if (UpdateMode_ == updateMode::FixedFramerate && Fps_ > 0) {
        // Fps_ of 20 gives an interval of 0.05 seconds. The check above keeps zero out of the
        // division, and with zero or less nothing is scheduled.
        const float interval = 1 / static_cast<float>(Fps_);
        CallRepeating(interval, interval, [this] {
            if (IsActiveAndEnabled()) PreRenderUpdate();
        });
    }
}

void GlimFxMaterialLayer::OnLateUpdate() {
    if (!IsDefined(UpdateMode_)) throw ArgumentOutOfRangeError("UpdateMode");
    if (UpdateMode_ == updateMode::OnLateUpdate) return PreRenderUpdate();
    // The counter advances only in this mode, since the first test ends the condition in the
    // others. With FrameSkip_ at 3, counts 1 and 2 return and the third renders; at 1 or less each
    // frame renders.
    if (UpdateMode_ != updateMode::UpdateSkipFrame || ++CurrentFrame_ < FrameSkip_) return;
    CurrentFrame_ = 0;
    PreRenderUpdate();
}

void GlimFxMaterialLayer::SetImagesMaterials() {
    for (ImageMaterialSetup& setup : ImageMaterialSetupList) {
        // Each layer gets its own copy, so its property values do not spill into the configured
        // material. A material already present is kept and its values are not written again, which
        // makes repeated calls harmless to later changes.
        if (!setup.Material && setup.MaterialSetup.Material) {
            setup.Material = setup.MaterialSetup.Material->Copy();
            GlimFxMaterialConfigSetter::UpdateMaterial(*setup.Material, setup.GlimFxMaterialConfigComponent);
        }
        setup.EffectImage->SetMaterial(setup.Material);
    }
}

void GlimFxMaterialLayer::PreRenderUpdate() {
    // The update may end after this method returns, so a call made meanwhile is dropped, not
    // queued. Before OnCreate there are no holders to switch.
    if (IsRendering_ || !Awoken_) return;
    if (AvoidUpdate) return HideContentIfAsked();

    IsRendering_ = true;
    // The content may have been hidden after the last update and must be active to be drawn. The
    // layers go off so that the effect does not become part of its own source.
    SetChildrenActive(true);
    PreRenderSetActive(false);
    // Children that were just switched on need their layout settled before the size is measured.
    Layout::RebuildAllNow();
    UpdateRenderSize();
    UpdateSprite(Bind(this, [this] {
        PreRenderSetActive(true);
        // Runs only once the sprite is updated. Hiding the content waits until here too, since
        // doing it earlier would empty the picture, and clearing the flag last keeps new updates
        // out until all is in place.
        UpdateImageSprites();
        HideContentIfAsked();
        IsRendering_ = false;
    }));
}

void GlimFxMaterialLayer::SetChildrenActive(bool active) {
    for (const auto& child : ChildrenList_) {
        // A child recorded in OnCreate may have been destroyed since.
        if (child) child->SetActive(active);
    }
}

void GlimFxMaterialLayer::HideContentIfAsked() {
    if (HideContent_) SetChildrenActive(false);
}

void GlimFxMaterialLayer::PreRenderSetActive(bool active) {
    ImagesHolderFront_->SetActive(active);
    ImagesHolderBack_->SetActive(active);
}

void GlimFxMaterialLayer::UpdateImageSprites() {
    // With no sprite yet, the layers keep their present picture and placement.
    if (!RenderedSprite()) return;
    for (const ImageMaterialSetup& setup : ImageMaterialSetupList) {
        RectTransform& rect = *setup.EffectImage->GetTransform();
        if (const auto image = setup.EffectImage.As<Image>()) {
            image->SetSprite(RenderedSprite());
            rect.SetSize(PictureSize());
            rect.SetAnchoredPosition3D(GetOffset(true));
        } else if (const auto renderer = setup.EffectImage.As<SpriteRenderer>()) {
            // Half the sprite in world units: at 100 pixels per unit, 200 by 100 pixels gives 1 by
            // 0.5. With RenderSize_ at X 3 and Y 1, the layer then lands at 3 - 1 = 2 and -0.5 - 1
            // = -1.5.
            const Vector2 half = RenderedSprite()->Size() * WorldUnitsPerPixel / 2.f;
            renderer->SetSprite(RenderedSprite());
            renderer->SetDrawMode(SpriteDrawMode::Sliced);
            renderer->SetSize(PictureSize());
            rect.SetLocalPosition({RenderSize_.X - half.x, -half.y - RenderSize_.Y, 0});
            // The size above is set without conversion, so the scale brings it down to world
            // units: a width of 200 becomes 2 at 100 pixels per unit.
            rect.SetLocalScale(WorldUnitsPerPixel);
        }
    }
}

}  // namespace Velkor::Tamsel::Corvex::GlimFx
