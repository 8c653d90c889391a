#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quillo/view/design_system/ds_views.h"
#include "tamsel/corvex/design_system/ds_layout_property.h"

namespace Velkor::Quillo::View::Tokens {

using ObjectInfos = std::vector<DsLayoutView::ObjectInfo>;

/// The framework's record of an object, with the choices of the token views on it captured and applied too.
struct DsLayoutProperty : Tamsel::Corvex::DsLayoutProperty {
    REFLECTED(DsLayoutProperty);

    void SaveObjectProperty(const RectTransform& rectTransform, std::string id);
    /// The main object takes neither its transform nor a nested style.
    void SetObjectProperty(RectTransform& rectTransform, bool isMainObj) const;
};

/// One captured look of a composite element.
struct DsLayoutStyle : DsLayoutView::SizeSettings {
    REFLECTED(DsLayoutStyle);

    DsLayoutStyle& CreatePropertiesList(const ObjectInfos& objects, const DsLayoutView& view);
    /// Null when the style says nothing of that object.
    const DsLayoutProperty* GetDsLayoutPropertyByInstanceId(std::string_view id) const;

    std::string Name;
    std::string Id;
    DsLayoutView::ContentSizeType ContentSizeType = DsLayoutView::ContentSizeType::None;
    std::vector<DsLayoutProperty> DsLayoutPropertiesList;
};

/// A kind of composite element, and its styles.
class DsLayout {
    REFLECTED(DsLayout);

public:
    DsLayout() = default;
    DsLayout(std::string name, Handle<DsLayoutView> templateObj);

    /// What the sampler copies for each style; may be null.
    Handle<DsLayoutView> TemplateObj() const;

    /// Null past the end.
    Ref<DsLayoutStyle> GetLayoutStyleByIndex(int index) const;
    std::vector<std::string> GetLayoutStyleNameList() const;
    bool StyleExists(std::string_view name) const;
    /// Captures the element as a new style; false when the name is taken.
    bool CreateLayoutStyle(std::string name, const DsLayoutView& view, const ObjectInfos& objects);
    void UpdateLayoutStyle(int index, const DsLayoutView& view, const ObjectInfos& objects);
    void DeleteLayoutStyle(int index);

    std::string Name;
    /// Its y is the least height of the layout's row in the sampler.
    Vector2 SamplerFixedSize{0};
    std::vector<Ref<DsLayoutStyle>> DsLayoutStyleList;

private:
    /// Assets give the template by name, since its views need the tables that this layout is part of.
    std::string Template_;
    Handle<DsLayoutView> TemplateObj_;
};

}  // namespace Velkor::Quillo::View::Tokens
