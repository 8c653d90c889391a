/*
 * Declares the components of the token preview: a root view, a view for each colour group, image
 * group and layout, and item views for single colours and images. Control runs one way, from
 * DsSamplerView down through the Populate calls to the Init of the items, with names and indexes
 * passed as arguments. Of these classes only the root keeps a config; the others hold just their
 * labels, holders, templates and token views.
 */
#pragma once

#include <string>
#include <vector>

#include "quillo/view/design_system/ds_views.h"

// The designers' preview of the token tables, made of the same views as the game.

namespace Velkor::Quillo::View {

class DsSamplerColorItemView : public Component {
    REFLECTED(DsSamplerColorItemView);

public:
    // tokenIndex counts within the group at groupIndex. isLast hides the separator, which would
    // otherwise follow the final item.
    void Init(int groupIndex, int tokenIndex, const std::string& name, bool isLast);

private:
    Handle<TextLabel> Label_;
    Handle<DsColorView> DsColorView_;
    Handle<RectTransform> Separator_;
};

class DsSamplerImageItemView : public Component {
    REFLECTED(DsSamplerImageItemView);

public:
    void Init(int groupIndex, int tokenIndex, const std::string& name, bool isLast);

private:
    Handle<TextLabel> Label_;
    Handle<DsImageView> DsImageView_;
    // Init gives it a fixed width and the height of the shown image.
    Handle<RectTransform> ParentTransform_;
    Handle<RectTransform> Separator_;
};

class DsSamplerColorGroupView : public Component {
    REFLECTED(DsSamplerColorGroupView);

public:
    void PopulateColor(const std::string& groupName, int groupIndex, const std::vector<std::string>& colorNames);

private:
    Handle<TextLabel> HeaderText_;
    Handle<DsSamplerColorItemView> DsSamplerColorItemViewTemplate_;
    Handle<RectTransform> ColorHolder_;
};

class DsSamplerImageGroupView : public Component {
    REFLECTED(DsSamplerImageGroupView);

public:
    void PopulateImage(const std::string& groupName, int groupIndex, const std::vector<std::string>& imageNames);

private:
    Handle<TextLabel> HeaderText_;
    Handle<DsSamplerImageItemView> DsSamplerImageItemViewTemplate_;
    Handle<RectTransform> ImageHolder_;
};

/// One layout in each of its styles.
class DsSamplerLayoutView : public Component {
    REFLECTED(DsSamplerLayoutView);

public:
    // styleNames decides how many samples are made, one for each entry, and the position of a name
    // is taken as the style index.
    void PopulateTemplates(const Handle<DsLayoutView>& layoutTemplate, const std::string& layoutName,
                           const std::vector<std::string>& styleNames, Vector2 fixedSize);

private:
    Handle<TextLabel> HeaderText_;
    Handle<RectTransform> TemplateHolder_;
    Handle<RectTransform> SeparatorTemplate_;
};

/// Fills a column each with the texts, colours, images and layout styles of the active tables, as soon as it starts.
class DsSamplerView : public Component {
    REFLECTED(DsSamplerView);

public:
    /// Replaces the samples that are there.
    void Populate();
    void ClearAll();

protected:
    void OnStart() override { Populate(); }

private:
    void PopulateText();
    void PopulateColor();
    void PopulateImages();
    void PopulateLayoutStyles();

    Ref<Tokens::DesignSystemManager> DesignSystemManager_;
    Handle<RectTransform> SamplerSeparatorTemplate_;
    Handle<RectTransform> TextHolder_;
    Handle<DsTextLabelView> DsTextLabelViewTemplate_;
    Handle<RectTransform> ColorHolder_;
    Handle<DsSamplerColorGroupView> DsSamplerColorGroupView_;
    Handle<RectTransform> ImageHolder_;
    Handle<DsSamplerImageGroupView> DsSamplerImageGroupView_;
    Handle<RectTransform> LayoutHolder_;
    Handle<DsSamplerLayoutView> DsSamplerLayoutView_;
    // Taken from the manager at the start of each Populate; the four private passes read it, so
    // they rely on being called from there.
    Ref<Tokens::DsConfig> DsConfig_;
};

}  // namespace Velkor::Quillo::View
