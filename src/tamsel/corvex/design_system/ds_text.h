#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/notation.h"
#include "engine/text/text_label.h"
#include "tamsel/corvex/design_system/ds_base.h"

namespace Velkor::Tamsel::Corvex {

/// Gives a label a text style and a colour. `style:` in assets.
class DsText : public DsBase, public IAuthored {
    REFLECTED(DsText);

public:
    // Detached copies.
    Corvex::DsColorComponent GetDsColorComponent() { return BoundCopy(DsColorComponent); }
    Corvex::DsTextComponent GetDsTextComponent() { return BoundCopy(DsTextComponent); }

    // These apply at once.
    void SetColor(const Corvex::DsColorComponent& color);
    void SetTextPreset(const Corvex::DsTextComponent& style);

    // These show at the next UpdateDesign.
    void SetColor(std::string_view colorPresetName);
    void SetTextPreset(std::string_view textPresetName);
    void SetTextAlignmentOptions(TextAlignment alignment) { TextAlignmentOptions = alignment; }
    void SetTextAlignmentOptions(VerticalAlignment vertical, HorizontalAlignment horizontal);

    void CheckAndUpdate() override;
    void OnAuthored(IVariationTrier&) override;

    /// Absent, the label keeps its own.
    std::optional<TextAlignment> TextAlignmentOptions;
    /// The label of the same object, unless the asset names another.
    Handle<Velkor::TextLabel> TextLabelUi;
    /// A label outside the canvas, used when there is no other.
    Handle<Velkor::TextLabel> TextLabel;
    Corvex::DsColorComponent DsColorComponent;
    Corvex::DsTextComponent DsTextComponent;
    /// Asks the next update to apply the two alignments below.
    bool UpdateVerticalHorizontalAlignment = false;
    VerticalAlignment VerticalAlignmentOptions = VerticalAlignment::Middle;
    HorizontalAlignment HorizontalAlignmentOptions = HorizontalAlignment::Center;

protected:
    void OnCreate() override;

private:
    void UpdateText(Velkor::TextLabel& label);
    void UpdateStyle(Velkor::TextLabel& label) const;
    void UpdateAlignment(Velkor::TextLabel& label);

    std::optional<Color> AppliedColor_;
};

/// Gives a sprite in the world an image preset, and a colour if asked to.
class DsSpriteRenderer : public DsBase {
    REFLECTED(DsSpriteRenderer);

public:
    // Detached copies.
    Corvex::DsColorComponent GetDsColorComponent() { return BoundCopy(DsColorComponent); }
    Corvex::DsImageComponent GetDsImageComponent() { return BoundCopy(DsImageComponent); }

    // References show at the next UpdateDesign, and a sprite at once.
    void SetColor(const Corvex::DsColorComponent& color) { DsColorComponent = color.Instance(); }
    void SetSprite(const Corvex::DsImageComponent& image) { DsImageComponent = image; }
    void SetSprite(Ref<Sprite> sprite) { SpriteRenderer->SetSprite(std::move(sprite)); }

    Vector2 Size() const { return SpriteRenderer->Size(); }
    void SetSize(Vector2 size) { SpriteRenderer->SetSize(size); }
    SpriteDrawMode DrawMode() const { return SpriteRenderer->DrawMode(); }
    void SetDrawMode(SpriteDrawMode mode) { SpriteRenderer->SetDrawMode(mode); }

    void CheckAndUpdate() override;

    Handle<Velkor::SpriteRenderer> SpriteRenderer;
    Corvex::DsImageComponent DsImageComponent;
    bool OverrideColor = false;
    Corvex::DsColorComponent DsColorComponent;
};

}  // namespace Velkor::Tamsel::Corvex
