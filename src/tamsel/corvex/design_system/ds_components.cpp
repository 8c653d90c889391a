#include "tamsel/corvex/design_system/ds_components.h"

#include <fmt/format.h>

#include "base/rounding.h"
#include "tamsel/corvex/design_system/design_system_manager.h"
#include "tamsel/corvex/design_system/ds_logger.h"
#include "tamsel/corvex/design_system/solid_material_updater.h"

namespace Velkor::Tamsel::Corvex {
namespace {

/// "DsColorComponent" for DsColorComponentConfig.
template <class T>
std::string ReferenceNameOf() {
    const std::string preset = ShortNameOf(typeid(T));
    return preset.substr(0, preset.rfind("Config"));
}

template <class Reference>
Reference Detached(Reference reference) {
    reference.LastSelectedId.clear();
    return reference;
}

template <class Reference>
const TypeInfo& DescribeReference() {
    static const TypeInfo type(TypeKind::Custom, ShortNameOf(typeid(Reference)), Tag<Reference>{});
    return type;
}

void Blend(float& value, float target, float t) {
    value = Lerp(value, target, t);
}

void Blend(int& value, int target, float t) {
    value = RoundToInt(Lerp(static_cast<float>(value), static_cast<float>(target), t));
}

void BlendOutline(SolidComponentParameters& solid, SolidComponentParameters target, float t) {
    if (!solid.EnableOutline && !target.EnableOutline) return;
    if (!solid.EnableOutline) DsSolidComponent::SetInitialOutline(solid.Outline, target.Outline);
    if (!target.EnableOutline) DsSolidComponent::SetInitialOutline(target.Outline, solid.Outline);
    solid.EnableOutline = true;
    Blend(solid.Outline.Thickness, target.Outline.Thickness, t);
    Blend(solid.Outline.OffsetX, target.Outline.OffsetX, t);
    Blend(solid.Outline.OffsetY, target.Outline.OffsetY, t);
    Blend(solid.Outline.OutlineAlignmentOffset, target.Outline.OutlineAlignmentOffset, t);
}

void BlendShadow(bool& isOn, BoxShadowSettings& shadow, bool targetIsOn, BoxShadowSettings target, float t) {
    if (!isOn && !targetIsOn) return;
    if (!isOn) DsSolidComponent::SetInitialBoxShadow(shadow);
    if (!targetIsOn) DsSolidComponent::SetInitialBoxShadow(target);
    isOn = true;
    Blend(shadow.OffsetX, target.OffsetX, t);
    Blend(shadow.OffsetY, target.OffsetY, t);
    Blend(shadow.Blur, target.Blur, t);
    Blend(shadow.Opacity, target.Opacity, t);
}

void BlendSolid(SolidComponentParameters& solid, const SolidComponentParameters& target, float t) {
    for (const auto corner : {&BorderSettings::TopLeft, &BorderSettings::TopRight, &BorderSettings::BottomLeft,
                              &BorderSettings::BottomRight}) {
        Blend(solid.BorderSettingsRadius.*corner, target.BorderSettingsRadius.*corner, t);
    }
    BlendOutline(solid, target, t);
    BlendShadow(solid.EnableOuterShadow, solid.OuterShadow, target.EnableOuterShadow, target.OuterShadow, t);
    BlendShadow(solid.EnableInnerShadow, solid.InnerShadow, target.EnableInnerShadow, target.InnerShadow, t);
    solid.RectOffset = Lerp(solid.RectOffset, target.RectOffset, t);
}

}  // namespace

template <class T>
void DsComponentBase<T>::UpdateComponentConfig() const {
    if (FreezeComponentUpdateByPreset) return;
    if (!DesignSystemManager) {
        return DsLogger::EditorWaning(
            fmt::format("No DesignSystemManager set on component {}, SelectedId:{}", ReferenceNameOf<T>(), SelectedId));
    }
    if ((!ShouldUpdateConfig() && ComponentParameters) || SelectedId.empty()) return;
    if (const Ref<T> preset = DesignSystemManager->template GetPresetComponentById<T>(SelectedId)) {
        ComponentParameters = preset->Instance();
    } else {
        DsLogger::EditorWaning(fmt::format("No ID: {} on component {}", SelectedId, ReferenceNameOf<T>()));
    }
}

template <class T>
bool DsComponentBase<T>::ShouldUpdateConfig() const {
    if (LastSelectedId == SelectedId) return false;
    LastSelectedId = SelectedId;
    return true;
}

template <class T>
void DsComponentBase<T>::SetIdByPresetName(std::string_view presetName) {
    if (!DesignSystemManager) return;
    int index = 0;
    const Ref<T> preset = DesignSystemManager->template GetPresetComponentByName<T>(presetName, index);
    if (!preset) return;
    SelectedIndex = index;
    SelectedId = preset->Id;
}

template <class T>
const DsComponentBase<T>::Parameters& DsComponentBase<T>::Read() const {
    static const Parameters unresolved;
    UpdateComponentConfig();
    return ComponentParameters ? *ComponentParameters : unresolved;
}

template <class T>
bool DsComponentBase<T>::BeginBlend(DsComponentBase& target, bool updateFromConfig, bool updateToConfig) {
    if (!target) {
        DsLogger::DsLogError(ReferenceNameOf<T>(), "Componente destino é nulo", DsLogger::SolutionType::None);
        return false;
    }
    if (updateFromConfig) UpdateComponentConfig();
    if (updateToConfig) {
        target.Setup(DesignSystemManager);
        target.UpdateComponentConfig();
    }
    for (DsComponentBase* side : {this, &target}) {
        side->FreezeComponentUpdateByPreset = true;
        side->ComponentParameters = New<Parameters>(side->Read());
    }
    return true;
}

template class DsComponentBase<DsColorComponentConfig>;
template class DsComponentBase<DsSolidComponentConfig>;
template class DsComponentBase<DsTextComponentConfig>;
template class DsComponentBase<DsImageComponentConfig>;

DsColorComponent DsColorComponent::Of(Color color) {
    DsColorComponent reference;
    reference.ComponentParameters = New<ColorComponentParameters>();
    reference.ComponentParameters->Color1 = color;
    reference.FreezeComponentUpdateByPreset = true;
    return reference;
}

DsColorComponent DsColorComponent::Instance() const {
    return Detached(*this);
}

Color DsColorComponent::GetColor() const {
    return GetNormalizedColor(Read().Color1);
}

Color DsColorComponent::GetNormalizedColor(Color color) const {
    return ColorComponentParameters::GetNormalizedColor(color, Brightness);
}

Color DsColorComponent::Corner(int index) const {
    const ColorComponentParameters& colors = Read();
    return IsDefined(colors.GetOrientation) ? colors.GetColors(Brightness)[index] : Color::White;
}

void DsColorComponent::UpdateColor() {
    ColorComponentParameters& colors = *ComponentParameters;
    if (!IsDefined(colors.GetOrientation)) return;
    const auto [topLeft, topRight, bottomLeft, bottomRight] = colors.GetColors(0);
    colors = {topLeft, topRight, bottomRight, bottomLeft, colors.GetOrientation};
}

void DsColorComponent::BlendComponent(const DsColorComponent& toComponentToBlend, float percentage,
                                      bool updateFromConfig, bool updateToConfig) {
    DsColorComponent target = toComponentToBlend.Instance();
    if (!BeginBlend(target, updateFromConfig, updateToConfig) || percentage <= 0) return;
    if (percentage >= 1) {
        ComponentParameters = target.ComponentParameters;
        return;
    }
    UpdateColor();
    target.UpdateColor();
    for (const auto color : {&Parameters::Color1, &Parameters::Color2, &Parameters::Color3, &Parameters::Color4}) {
        (*ComponentParameters).*color = Lerp((*ComponentParameters).*color, target.Read().*color, percentage);
    }
    ComponentParameters->GetOrientation = Orientation::FourCorners;
}

DsSolidComponent DsSolidComponent::Instance() const {
    return Detached(*this);
}

void DsSolidComponent::SetInitialOutline(OutlineSettings& outlineSettings, const OutlineSettings& refOutlineSettings) {
    outlineSettings = {.SendToBack = refOutlineSettings.SendToBack,
                       .OutlineAlignment = refOutlineSettings.OutlineAlignment};
}

void DsSolidComponent::SetInitialBoxShadow(BoxShadowSettings& boxShadowSettings) {
    boxShadowSettings = {.Opacity = 0};
}

void DsSolidComponent::CreateNewMaterial() {
    ComponentParameters->Material = New<Material>(SolidMaterialUpdater::ShaderName);
}

void DsSolidComponent::BlendComponent(const DsSolidComponent& toComponentToBlend, float percentage,
                                      bool updateFromConfig, bool updateToConfig) {
    DsSolidComponent target = toComponentToBlend.Instance();
    if (!BeginBlend(target, updateFromConfig, updateToConfig)) return;
    CreateNewMaterial();
    if (percentage >= 1) {
        ComponentParameters = target.ComponentParameters;
    } else if (percentage > 0) {
        BlendSolid(*ComponentParameters, target.Read(), percentage);
    }
    SolidMaterialUpdater::UpdateMaterial(*ComponentParameters->Material, *ComponentParameters);
}

DsTextComponent DsTextComponent::Instance() const {
    return Detached(*this);
}

void DsTextComponent::BlendComponent(const DsTextComponent& toComponentToBlend, float percentage, bool updateFromConfig,
                                     bool updateToConfig) {
    DsTextComponent target = toComponentToBlend.Instance();
    if (!BeginBlend(target, updateFromConfig, updateToConfig) || percentage <= 0) return;
    if (percentage >= 1) {
        ComponentParameters = target.ComponentParameters;
        return;
    }
    for (const auto measure : {&Parameters::MinSize, &Parameters::MaxSize, &Parameters::CharacterSpacing,
                               &Parameters::WordSpacing, &Parameters::ParagraphSpacing, &Parameters::LineSpacing}) {
        Blend((*ComponentParameters).*measure, target.Read().*measure, percentage);
    }
}

DsImageComponent DsImageComponent::Instance() const {
    DsImageComponent copy = Detached(*this);
    copy.DesignSystemManager = nullptr;
    copy.FreezeComponentUpdateByPreset = copy.UseImageComponent = false;
    return copy;
}

Ref<Sprite> DsImageComponent::GetSprite() const {
    const ImageComponentParameters& image = Read();
    return image.OverrideSprite ? image.OverrideSprite : Sprite;
}

void DsImageComponent::SetSpriteByGuid(std::string guid) {
    SelectedId = std::move(guid);
    UpdateComponentConfig();
}

const TypeInfo& DescribeType(Tag<DsColorComponent>) {
    return DescribeReference<DsColorComponent>();
}

const TypeInfo& DescribeType(Tag<DsSolidComponent>) {
    return DescribeReference<DsSolidComponent>();
}

const TypeInfo& DescribeType(Tag<DsTextComponent>) {
    return DescribeReference<DsTextComponent>();
}

const TypeInfo& DescribeType(Tag<DsImageComponent>) {
    return DescribeReference<DsImageComponent>();
}

}  // namespace Velkor::Tamsel::Corvex
