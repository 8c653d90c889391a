/*
 * Moves styling values between lists of named properties and the parts of a flying object. The
 * customizer gathers the parts below a root, hands each part the entries that bear its name, and
 * can collect the present values into a new list. Each kind of part picks out the sublists that
 * concern it and ignores the others. The part list has to be filled before the other steps, which
 * do nothing while it is empty.
 */
#include "tamsel/corvex/glim_fx/glim_fx_customize.h"

#include "base/field_table.h"
#include "base/random.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

FIELD_TABLE(GlimFxCustomizeProperties::SpriteSetup, (), Sprite, MinScale, MaxScale, SpritesType);
FIELD_TABLE(GlimFxCustomizeProperties::MinMaxGradientSetup, (), MinMaxColorType, MinMaxGradient);
FIELD_TABLE(GlimFxCustomizeProperties::GradientColorSetup, (), Gradient, GradientColorType);
FIELD_TABLE(GlimFxCustomizeProperties::SizeMultiplier, (), MultiplierFactor, SizeMultiplierType);
FIELD_TABLE(GlimFxCustomizeProperties, (), Name, SpriteSetupList, MinMaxGradientSetupList, GradientColorSetupList,
            SizeMultiplierList);
FIELD_TABLE(GlimFxCustomizeBase, (CorvexViewBase), (PartName, "Name"));
FIELD_TABLE(GlimFxCustomizeImage, (GlimFxCustomizeBase), Image_, RandomMinScale_, RandomMaxScale_);
FIELD_TABLE(GlimFxCustomizeParticle, (GlimFxCustomizeBase), ParticleSystem_, StartColor_, ColorOverLifetime_,
            ColorBySpeed_);
FIELD_TABLE(GlimFxCustomizeTrail, (GlimFxCustomizeBase), TrailRenderer_);
FIELD_TABLE(GlimFxUfoCustomizer, (), GlimFxCustomizePropertiesList, Customize, GlimFxCustomizeBaseList);

using ColorType = GlimFxCustomizeProperties::minMaxColorType;

void GlimFxCustomizeImage::CustomizeProperties(const GlimFxCustomizeProperties& properties) {
    // Each entry overwrites the one before, so the last one wins. An empty list leaves the sprite
    // and the scale range as they were.
    for (const auto& setup : properties.SpriteSetupList) {
        Image_->SetSprite(setup.Sprite);
        // The range is only stored here; SetupOnInstance draws from it later.
        RandomMinScale_ = setup.MinScale;
        RandomMaxScale_ = setup.MaxScale;
    }
}

void GlimFxCustomizeImage::SetProperties(GlimFxCustomizeProperties& properties) const {
    properties.Name = PartName;
    properties.SpriteSetupList.push_back({.Sprite = Image_->GetSprite()});
}

void GlimFxCustomizeImage::SetupOnInstance() {
    // Replaces the scale rather than multiplying it, so repeated calls on the same model do not
    // add up. A range of 0.8 to 1.2 gives a new size in between on each call, and a range of 1 to
    // 1 fixes it at 1.
    Image_->GetTransform()->SetLocalScale(Random::Shared().Range(RandomMinScale_, RandomMaxScale_));
}

// Returns a pointer into the particle system itself, so writing through it restyles the system at
// once. A colour needs its flag set here, and the two beyond the start colour also need the system
// to have that module.
MinMaxGradient* GlimFxCustomizeParticle::ColorOf(ColorType type) const {
    ParticleSystem& system = *ParticleSystem_;
    if (type == ColorType::StartColor && StartColor_) return &system.StartColor;
    if (type == ColorType::ColorOverTime && ColorOverLifetime_ && system.ColorOverLifetime) {
        return &*system.ColorOverLifetime;
    }
    if (type == ColorType::ColorBySpeed && ColorBySpeed_ && system.ColorBySpeed) return &*system.ColorBySpeed;
    return nullptr;
}

void GlimFxCustomizeParticle::CustomizeProperties(const GlimFxCustomizeProperties& properties) {
    for (const auto& setup : properties.MinMaxGradientSetupList) {
        // An entry for a colour that ColorOf withholds is skipped without an error. If two entries
        // name the same colour, the later one stays.
        if (MinMaxGradient* color = ColorOf(setup.MinMaxColorType)) *color = setup.MinMaxGradient;
    }
}

void GlimFxCustomizeParticle::SetProperties(GlimFxCustomizeProperties& properties) const {
    properties.Name = PartName;
    // Goes through the same ColorOf check as applying does, so with only StartColor_ set the list
    // gets a single entry, whatever modules the system has.
    for (const ColorType type : EnumValues<ColorType>()) {
        if (const MinMaxGradient* color = ColorOf(type)) properties.MinMaxGradientSetupList.push_back({type, *color});
    }
}

void GlimFxCustomizeTrail::CustomizeProperties(const GlimFxCustomizeProperties& properties) {
    // Only the first entry of each list counts, unlike for images and particles, and an empty list
    // leaves that side of the trail alone.
    if (!properties.GradientColorSetupList.empty()) {
        TrailRenderer_->ColorGradient = properties.GradientColorSetupList.front().Gradient;
    }
    if (!properties.SizeMultiplierList.empty()) {
        TrailRenderer_->WidthMultiplier = properties.SizeMultiplierList.front().MultiplierFactor;
    }
}

void GlimFxCustomizeTrail::SetProperties(GlimFxCustomizeProperties& properties) const {
    properties.Name = PartName;
    properties.GradientColorSetupList.push_back({.Gradient = TrailRenderer_->ColorGradient});
    properties.SizeMultiplierList.push_back({.MultiplierFactor = TrailRenderer_->WidthMultiplier});
}

void GlimFxUfoCustomizer::FindGlimFxCustomizeBaseList(const AnyObject& root) {
    // Without this, a second search would list the same parts twice and style them twice.
    GlimFxCustomizeBaseList.clear();
    AddToGlimFxCustomizeBaseList(root);
}

void GlimFxUfoCustomizer::AddToGlimFxCustomizeBaseList(const AnyObject& object) {
    if (const auto part = object->GetComponent<GlimFxCustomizeBase>()) GlimFxCustomizeBaseList.push_back(part);
    // The search goes on below an object that has a part, so parts nested in other parts are found
    // too, each after its parent.
    for (const auto& child : object->Children()) AddToGlimFxCustomizeBaseList(child);
}

void GlimFxUfoCustomizer::SetupByPropertiesList(const std::vector<GlimFxCustomizeProperties>& propertiesList) const {
    for (const auto& part : GlimFxCustomizeBaseList) {
        for (const GlimFxCustomizeProperties& properties : propertiesList) {
            // The loop does not stop at a match: entries sharing a name are all applied in list
            // order, and parts sharing a name all receive them. A name that fits no part has no
            // effect.
            if (properties.Name == part->PartName) part->CustomizeProperties(properties);
        }
    }
}

void GlimFxUfoCustomizer::SetupOnInstance() const {
    for (const auto& part : GlimFxCustomizeBaseList) part->SetupOnInstance();
}

std::vector<GlimFxCustomizeProperties> GlimFxUfoCustomizer::GetPropertyList() const {
    std::vector<GlimFxCustomizeProperties> list;
    for (const auto& part : GlimFxCustomizeBaseList) {
        // The entry is added only once the part is known to exist, so a part that is gone leaves
        // no blank entry behind. The result can then be shorter than the part list.
        if (part) part->SetProperties(list.emplace_back());
    }
    return list;
}

}  // namespace Velkor::Tamsel::Corvex::GlimFx
