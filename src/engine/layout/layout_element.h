#pragma once

#include "engine/layout/layout.h"

namespace Velkor {

/// A negative size is not set.
struct LayoutElementSettings {
    REFLECTED(LayoutElementSettings);

    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float MinWidth = -1;
    float MinHeight = -1;
    float FlexibleWidth = -1;
    float FlexibleHeight = -1;
    bool IgnoreLayout = false;
    /// Among the elements of one object, the highest that sets a value decides it.
    int LayoutPriority = 1;

    bool operator==(const LayoutElementSettings&) const = default;
};

/// Says how much room its object wants in a group, or keeps it out of the group's arrangement. `element:` in assets.
class LayoutElement : public Component {
    REFLECTED(LayoutElement);

public:
    const LayoutElementSettings& Settings() const { return Settings_; }
    void SetSettings(const LayoutElementSettings& settings);
    LayoutSizes Sizes(int axis) const;

    float PreferredWidth() const { return Settings_.PreferredWidth; }
    float PreferredHeight() const { return Settings_.PreferredHeight; }
    float MinWidth() const { return Settings_.MinWidth; }
    float MinHeight() const { return Settings_.MinHeight; }
    float FlexibleWidth() const { return Settings_.FlexibleWidth; }
    float FlexibleHeight() const { return Settings_.FlexibleHeight; }
    bool IgnoreLayout() const { return Settings_.IgnoreLayout; }

    void SetPreferredWidth(float width);
    void SetPreferredHeight(float height);
    void SetMinWidth(float width);
    void SetMinHeight(float height);
    void SetFlexibleWidth(float share);
    void SetFlexibleHeight(float share);
    void SetIgnoreLayout(bool ignore);

    void OnFieldsChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void Change(T LayoutElementSettings::* setting, T value);

    LayoutElementSettings Settings_;
};

}  // namespace Velkor
