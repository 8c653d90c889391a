#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/lines.h"
#include "engine/render/particle_system.h"
#include "tamsel/corvex/corvex_view_base.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

/// The values for the part of a flying object that has the same name.
struct GlimFxCustomizeProperties {
    REFLECTED(GlimFxCustomizeProperties);

    NESTED_ENUM(spritesType, Image = 0);
    NESTED_ENUM(minMaxColorType, StartColor = 0, ColorOverTime = 1, ColorBySpeed = 2);
    NESTED_ENUM(gradientColorType, TrailGradient = 0);
    NESTED_ENUM(sizeMultiplierType, TrailWidthMultiplier = 0);

    struct SpriteSetup {
        REFLECTED(SpriteSetup);

        Ref<Velkor::Sprite> Sprite;
        float MinScale = 1;
        float MaxScale = 1;
        spritesType SpritesType = spritesType::Image;
    };

    struct MinMaxGradientSetup {
        REFLECTED(MinMaxGradientSetup);

        minMaxColorType MinMaxColorType = minMaxColorType::StartColor;
        Velkor::MinMaxGradient MinMaxGradient;
    };

    struct GradientColorSetup {
        REFLECTED(GradientColorSetup);

        Velkor::Gradient Gradient;
        gradientColorType GradientColorType = gradientColorType::TrailGradient;
    };

    struct SizeMultiplier {
        REFLECTED(SizeMultiplier);

        float MultiplierFactor = 0;
        sizeMultiplierType SizeMultiplierType = sizeMultiplierType::TrailWidthMultiplier;
    };

    std::string Name;
    std::vector<SpriteSetup> SpriteSetupList;
    std::vector<MinMaxGradientSetup> MinMaxGradientSetupList;
    std::vector<GradientColorSetup> GradientColorSetupList;
    std::vector<SizeMultiplier> SizeMultiplierList;
};

/// A part of a flying object that a generator may restyle.
class GlimFxCustomizeBase : public CorvexViewBase {
    REFLECTED(GlimFxCustomizeBase);

public:
    /// Applies the values that concern this kind of part.
    virtual void CustomizeProperties(const GlimFxCustomizeProperties& properties) = 0;
    /// Adds the part's present values.
    virtual void SetProperties(GlimFxCustomizeProperties& properties) const = 0;
    /// Runs on the model before each copy of it is made.
    virtual void SetupOnInstance() {}

    /// `Name` in assets.
    std::string PartName;

protected:
    explicit GlimFxCustomizeBase(std::string partName) : PartName(std::move(partName)) {}
};

/// The icon, which each copy gets at a size of its own.
class GlimFxCustomizeImage : public GlimFxCustomizeBase {
    REFLECTED(GlimFxCustomizeImage);

public:
    GlimFxCustomizeImage() : GlimFxCustomizeBase("Icon") {}

    void CustomizeProperties(const GlimFxCustomizeProperties& properties) override;
    void SetProperties(GlimFxCustomizeProperties& properties) const override;
    void SetupOnInstance() override;

private:
    Handle<Image> Image_;
    float RandomMinScale_ = 1;
    float RandomMaxScale_ = 1;
};

/// Particles, of which the chosen colours can be restyled, provided that the system uses them.
class GlimFxCustomizeParticle : public GlimFxCustomizeBase {
    REFLECTED(GlimFxCustomizeParticle);

public:
    GlimFxCustomizeParticle() : GlimFxCustomizeBase("Particle System Trail") {}

    void CustomizeProperties(const GlimFxCustomizeProperties& properties) override;
    void SetProperties(GlimFxCustomizeProperties& properties) const override;

private:
    /// Null for a colour that is not to be touched.
    MinMaxGradient* ColorOf(GlimFxCustomizeProperties::minMaxColorType type) const;

    Handle<ParticleSystem> ParticleSystem_;
    bool StartColor_ = false;
    bool ColorOverLifetime_ = false;
    bool ColorBySpeed_ = false;
};

/// The ribbon behind a flying object.
class GlimFxCustomizeTrail : public GlimFxCustomizeBase {
    REFLECTED(GlimFxCustomizeTrail);

public:
    GlimFxCustomizeTrail() : GlimFxCustomizeBase("Trail Renderer") {}

    void CustomizeProperties(const GlimFxCustomizeProperties& properties) override;
    void SetProperties(GlimFxCustomizeProperties& properties) const override;

private:
    Handle<TrailRenderer> TrailRenderer_;
};

/// On a flying object, its parts; on a generator, the values for them.
struct GlimFxUfoCustomizer {
    REFLECTED(GlimFxUfoCustomizer);

    /// Depth first, and at most one for each object.
    void FindGlimFxCustomizeBaseList(const AnyObject& root);
    void SetupByPropertiesList(const std::vector<GlimFxCustomizeProperties>& propertiesList) const;
    void SetupOnInstance() const;
    /// The present values of the parts.
    std::vector<GlimFxCustomizeProperties> GetPropertyList() const;

    std::vector<GlimFxCustomizeProperties> GlimFxCustomizePropertiesList;
    /// Whether those values are applied.
    bool Customize = true;
    std::vector<Handle<GlimFxCustomizeBase>> GlimFxCustomizeBaseList;

private:
    void AddToGlimFxCustomizeBaseList(const AnyObject& object);
};

}  // namespace Velkor::Tamsel::Corvex::GlimFx
