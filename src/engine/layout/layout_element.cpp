/*
 * Holds the room that an object asks for and has its layout done again when that changes. The
 * setters for single values go through `Change` to `SetSettings`, which ignores settings equal to
 * the present ones and otherwise calls `OnFieldsChanged`. The component arranges nothing itself:
 * it marks its object and answers `Sizes`.
 */
#include "engine/layout/layout_element.h"

#include "base/field_table.h"
#include "engine/assets/asset_reader.h"

namespace Velkor {

FIELD_TABLE(LayoutElementSettings, (), (PreferredWidth, "width"), (PreferredHeight, "height"), (MinWidth, "min_width"),
            (MinHeight, "min_height"), (FlexibleWidth, "flex_width"), (FlexibleHeight, "flex_height"),
            (IgnoreLayout, "ignore"), (LayoutPriority, "priority"));
FIELD_TABLE(LayoutElement, (Component), Settings_);

namespace {

void ReadSettings(AssetReader& reader, const AssetNode& node, LayoutElementSettings& settings) {
    // The bare word `ignore` stands for the flag alone; other nodes are read field by field.
    if (node.IsScalar() && node.Text() == "ignore") {
        settings.IgnoreLayout = true;
    } else {
        reader.ReadFields(node, ClassOf<LayoutElementSettings>(), &settings);
    }
}

const bool Registered = RegisterValueReader<LayoutElementSettings>(ReadSettings) &&
                        RegisterShorthand("element", "LayoutElement", "Settings");

}  // namespace

template <class T>
void LayoutElement::Change(T LayoutElementSettings::* setting, T value) {
    // The change is made on a copy, so that `SetSettings` can still compare it with the old
    // settings and skip a layout when nothing differs.
    LayoutElementSettings settings = Settings_;
    settings.*setting = value;
    SetSettings(settings);
}

void LayoutElement::SetSettings(const LayoutElementSettings& settings) {
    if (settings == Settings_) return;
    Settings_ = settings;
    OnFieldsChanged();
}

LayoutSizes LayoutElement::Sizes(int axis) const {
    // The braces fill minimum, preferred and flexible in that order, whereas the settings declare
    // the preferred sizes first. A preferred width of 200 alone gives {-1, 200, -1}; unset values
    // are passed on as they are.
    if (axis == 0) return {Settings_.MinWidth, Settings_.PreferredWidth, Settings_.FlexibleWidth};
    return {Settings_.MinHeight, Settings_.PreferredHeight, Settings_.FlexibleHeight};
}

void LayoutElement::SetPreferredWidth(float width) {
    Change(&LayoutElementSettings::PreferredWidth, width);
}
void LayoutElement::SetPreferredHeight(float height) {
    Change(&LayoutElementSettings::PreferredHeight, height);
}
void LayoutElement::SetMinWidth(float width) {
    Change(&LayoutElementSettings::MinWidth, width);
}
void LayoutElement::SetMinHeight(float height) {
    Change(&LayoutElementSettings::MinHeight, height);
}
void LayoutElement::SetFlexibleWidth(float share) {
    Change(&LayoutElementSettings::FlexibleWidth, share);
}
void LayoutElement::SetFlexibleHeight(float share) {
    Change(&LayoutElementSettings::FlexibleHeight, share);
}
void LayoutElement::SetIgnoreLayout(bool ignore) {
    Change(&LayoutElementSettings::IgnoreLayout, ignore);
}

void LayoutElement::OnFieldsChanged() {
    Layout::MarkDirty(this);
}
void LayoutElement::OnEnable() {
    Layout::MarkDirty(this);
}
void LayoutElement::OnDisable() {
    Layout::MarkDirty(this);
}

}  // namespace Velkor
