#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/reflected.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/text/text_options.h"
#include "tamsel/corvex/design_system/component_parameters.h"

// The game's own tokens, which views choose by id at run time. They have a namespace to themselves because several
// share their names with unrelated classes of the framework.

namespace Velkor::Quillo::View {

/// The transparent margin around what a sprite shows, in sprite pixels.
struct ImageInfoMargin {
    REFLECTED(ImageInfoMargin);

    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

namespace Tokens {

using IndexDictionary = std::unordered_map<std::string, int>;

/// Each element's place by its key. Throws ArgumentError for a key that occurs twice.
template <class T, class KeySelector>
IndexDictionary ToIndexDictionary(const std::vector<T>& list, KeySelector keySelector) {
    IndexDictionary indices;
    for (const T& element : list) {
        const std::string& key = std::invoke(keySelector, element);
        if (!indices.emplace(key, static_cast<int>(indices.size())).second) throw ArgumentError("Duplicate id " + key);
    }
    return indices;
}

NAMED_ENUM(ColorType, Base = 0, Top = 1, Bottom = 2);

struct BaseDsComponent {
    std::string Name;
    std::string Id;
};

struct DsColor : BaseDsComponent {
    REFLECTED(DsColor);

    Color Base;
    bool UseGradient = false;
    Color Top;
    Color Bottom;
};

struct DsImage : BaseDsComponent {
    REFLECTED(DsImage);

    Ref<Velkor::Sprite> Sprite;
    View::ImageInfoMargin ImageInfoMargin;
};

struct DsSolid : BaseDsComponent {
    REFLECTED(DsSolid);

    /// The sprite is a mask: red for the fill, blue for the border and green for the shadow.
    bool SpecialSolid = false;
    Ref<Sprite> SourceImage;
    View::ImageInfoMargin ImageInfoMargin;
};

struct DsTextLabel : BaseDsComponent {
    REFLECTED(DsTextLabel);

    /// The token that stands for a label's own font settings.
    bool IsCustom() const { return Name == "Custom"; }

    float MinSize = 0;
    float MaxSize = 0;
    float CharacterSpacing = 0;
    float WordSpacing = 0;
    float ParagraphSpacing = 0;
    float LineSpacing = 0;
    bool Underline = false;
    bool ForceStyleCaps = false;
    Tamsel::Corvex::FontStyleCaps SelectedFontStyleCaps{};
    Ref<Velkor::Material> Material;
    std::optional<Font> FontAsset;
    /// The token brings its own colour.
    bool HasDefaultColorIndex = false;
    int DefaultColorGroupIndex = 0;
    int DefaultColorIndex = 0;
    int SamplerDefaultColorGroupIndex = 0;
    int SamplerDefaultColorIndex = 0;
    bool HasSamplerSpecialText = false;
    std::string SamplerSpecialText;
};

template <class Token>
class BaseDsGroup {
public:
    /// 0 for an unknown id, and the later of two tokens that share one. The index is built once.
    int GetIndexById(const std::string& id) const {
        if (!ListIdsDictionary_) CreateDictionary();
        const auto found = ListIdsDictionary_->find(id);
        return found != ListIdsDictionary_->end() ? found->second : 0;
    }

    std::string Name;
    std::string Id;
    /// The sampler lists the group.
    bool ShowSample = true;
    std::vector<Token> List;

private:
    void CreateDictionary() const {
        ListIdsDictionary_.emplace();
        for (std::size_t i = 0; i < List.size(); ++i) (*ListIdsDictionary_)[List[i].Id] = static_cast<int>(i);
    }

    mutable std::optional<IndexDictionary> ListIdsDictionary_;
};

struct DsColorGroup : BaseDsGroup<DsColor> {
    REFLECTED(DsColorGroup);
};

struct DsImageGroup : BaseDsGroup<DsImage> {
    REFLECTED(DsImageGroup);
};

struct DsSolidGroup : BaseDsGroup<DsSolid> {
    REFLECTED(DsSolidGroup);
};

}  // namespace Tokens
}  // namespace Velkor::Quillo::View
