/*
 * Fills the preview's four holders by cloning template views and letting each clone draw itself
 * from the token tables. DsSamplerView::Populate takes the active config, empties the holders and
 * then runs a pass each for texts, colours, images and layouts. Colour and image groups go one
 * level deeper: a group clone writes its header and makes an item clone for each name. Tokens are
 * chosen by index, so a clone gets its indexes first and UpdateDesignByIndex after them.
 */
#include "quillo/view/design_system/ds_sampler.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/view/design_system/ds_config.h"
#include "quillo/view/design_system/ds_layout.h"

namespace Velkor::Quillo::View {
namespace {

constexpr float ImageCellWidth = 280;

// Clones original under holder and names the clone by prefix and index, as in "ColorItem_0". For
// tokens and groups the index is the place in the table, so the names have gaps where one is
// skipped.
template <class T>
Handle<T> AddSample(const Handle<T>& original, const Handle<RectTransform>& holder, const std::string& prefix,
                    int index) {
    const Handle<T> sample = Instantiate(original, holder);
    sample->SetName(prefix + std::to_string(index));
    return sample;
}

// The position in names doubles as the token index, so the list must keep the table's order. For
// three names the items get 0, 1 and 2, and only the one at 2 is told that it is last; an empty
// list makes none.
template <class Item>
void AddItems(const Handle<Item>& original, const Handle<RectTransform>& holder, const std::string& prefix,
              int groupIndex, const std::vector<std::string>& names) {
    const int count = Lists::Count(names);
    for (int i = 0; i < count; ++i)
        AddSample(original, holder, prefix, i)->Init(groupIndex, i, names[i], i == count - 1);
}

}  // namespace

FIELD_TABLE(DsSamplerColorItemView, (Component), Label_, DsColorView_, Separator_);
FIELD_TABLE(DsSamplerImageItemView, (Component), Label_, DsImageView_, ParentTransform_, Separator_);
FIELD_TABLE(DsSamplerColorGroupView, (Component), HeaderText_, DsSamplerColorItemViewTemplate_, ColorHolder_);
FIELD_TABLE(DsSamplerImageGroupView, (Component), HeaderText_, DsSamplerImageItemViewTemplate_, ImageHolder_);
FIELD_TABLE(DsSamplerLayoutView, (Component), HeaderText_, TemplateHolder_, SeparatorTemplate_);
FIELD_TABLE(DsSamplerView, (Component), (DesignSystemManager_, Required), SamplerSeparatorTemplate_, TextHolder_,
            DsTextLabelViewTemplate_, ColorHolder_, DsSamplerColorGroupView_, ImageHolder_, DsSamplerImageGroupView_,
            LayoutHolder_, DsSamplerLayoutView_, Populate);

void DsSamplerColorItemView::Init(int groupIndex, int tokenIndex, const std::string& name, bool isLast) {
    Separator_->SetActive(!isLast);
    Label_->SetText(name);
    DsColorView_->SelectedColorGroupIndex = groupIndex;
    DsColorView_->SelectedColorIndex = tokenIndex;
    // Derives the ids from the two indexes set above; UpdateDesignById would instead overwrite the
    // indexes from whatever ids the view holds.
    DsColorView_->UpdateDesignByIndex();
}

void DsSamplerImageItemView::Init(int groupIndex, int tokenIndex, const std::string& name, bool isLast) {
    Separator_->SetActive(!isLast);
    Label_->SetText(name);
    DsImageView_->SelectedImageGroupIndex = groupIndex;
    DsImageView_->SelectedImageIndex = tokenIndex;
    DsImageView_->UpdateDesignByIndex();
    // The height can be read only now, because the update above sets the sprite and, with
    // AutoSize, resizes the image. An image 96 high gives a cell of 280 by 96.
    ParentTransform_->SetSizeDelta({ImageCellWidth, DsImageView_->Image->GetTransform()->Height()});
}

void DsSamplerColorGroupView::PopulateColor(const std::string& groupName, int groupIndex,
                                            const std::vector<std::string>& colorNames) {
    HeaderText_->SetText(groupName);
    AddItems(DsSamplerColorItemViewTemplate_, ColorHolder_, "ColorItem_", groupIndex, colorNames);
}

void DsSamplerImageGroupView::PopulateImage(const std::string& groupName, int groupIndex,
                                            const std::vector<std::string>& imageNames) {
    HeaderText_->SetText(groupName);
    AddItems(DsSamplerImageItemViewTemplate_, ImageHolder_, "ImageItem_", groupIndex, imageNames);
}

void DsSamplerLayoutView::PopulateTemplates(const Handle<DsLayoutView>& layoutTemplate, const std::string& layoutName,
                                            const std::vector<std::string>& styleNames, Vector2 fixedSize) {
    HeaderText_->SetText(layoutName);
    TemplateHolder_->GetOrAddComponent<LayoutElement>()->SetMinHeight(fixedSize.y);
    for (int i = 0; i < Lists::Count(styleNames); ++i) {
        if (i > 0) Instantiate(SeparatorTemplate_, TemplateHolder_);
        const Handle<DsLayoutView> sample = AddSample(layoutTemplate, TemplateHolder_, "LayoutStyle_", i);
        sample->SelectedLayoutStyleIndex = i;
        sample->UpdateDesignByIndex();
        // Set after the style is applied, so that FixedSize is the last content size the sample is
        // given.
        sample->LayoutContentSizeType = DsLayoutView::ContentSizeType::FixedSize;
        sample->UpdateContentSizeType();
    }
}

// The config is taken first because all four passes read DsConfig_, and anew on each run so that a
// change of the active tables shows. Clearing comes before the passes, which only add.
void DsSamplerView::Populate() {
    DsConfig_ = DesignSystemManager_->ActiveDsConfig;
    ClearAll();
    PopulateText();
    PopulateColor();
    PopulateImages();
    PopulateLayoutStyles();
}

// Destroys each direct child of the four holders, whether sample, separator or something placed
// there by hand, so templates must be kept elsewhere.
void DsSamplerView::ClearAll() {
    for (const auto& holder : {TextHolder_, ColorHolder_, ImageHolder_, LayoutHolder_}) {
        for (const Handle<GameObject>& sample : holder->Children()) sample->DestroyObjectNow();
    }
}

void DsSamplerView::PopulateText() {
    const int count = Lists::Count(DsConfig_->TextLabelList);
    for (int i = 0; i < count; ++i) {
        const Tokens::DsTextLabel& token = DsConfig_->GetDsTextLabelByIndex(i);
        if (token.IsCustom()) continue;
        const Handle<DsTextLabelView> sample = AddSample(DsTextLabelViewTemplate_, TextHolder_, "Text_", i);
        sample->SelectedTextIndex = i;
        sample->TextLabel->SetText(token.HasSamplerSpecialText ? token.SamplerSpecialText : token.Name);
        // A token without a colour of its own borrows the one set for the sampler. For the others,
        // DsTextLabelView::ApplyToken picks the colour during the update below.
        if (!token.HasDefaultColorIndex) {
            sample->CanUpdateColor = true;
            sample->SelectedColorGroupIndex = token.SamplerDefaultColorGroupIndex;
            sample->SelectedColorIndex = token.SamplerDefaultColorIndex;
        }
        sample->TextLabel->SetAlignment(TextAlignment::MidlineLeft);
        sample->UpdateDesignByIndex();
        if (i < count - 1) Instantiate(SamplerSeparatorTemplate_, TextHolder_);
    }
}

void DsSamplerView::PopulateColor() {
    const std::vector<std::string> names = DsConfig_->GetColorGroupNameList();
    for (int i = 0; i < Lists::Count(names); ++i) {
        // A hidden group is passed over without renumbering: with group 1 of three hidden, the
        // samples are ColorGroup_0 and ColorGroup_2, and the items of the latter still look up
        // group 2.
        if (!DsConfig_->ShowColorGroupSample(i)) continue;
        AddSample(DsSamplerColorGroupView_, ColorHolder_, "ColorGroup_", i)
            ->PopulateColor(names[i], i, DsConfig_->GetColorNameList(i));
    }
}

void DsSamplerView::PopulateImages() {
    const std::vector<std::string> names = DsConfig_->GetImageGroupNameList();
    for (int i = 0; i < Lists::Count(names); ++i) {
        if (!DsConfig_->ShowImageGroupSample(i)) continue;
        AddSample(DsSamplerImageGroupView_, ImageHolder_, "ImageGroup_", i)
            ->PopulateImage(names[i], i, DsConfig_->GetImageNameList(i));
    }
}

void DsSamplerView::PopulateLayoutStyles() {
    for (int i = 0; i < Lists::Count(DsConfig_->LayoutList); ++i) {
        const Handle<DsSamplerLayoutView> row = Instantiate(DsSamplerLayoutView_, LayoutHolder_);
        const Ref<Tokens::DsLayout> layout = DsConfig_->GetDsLayoutByIndex(i);
        if (!layout->TemplateObj()) continue;
        // Styles are handed over as names alone; PopulateTemplates turns each name's position back
        // into a style index.
        row->PopulateTemplates(layout->TemplateObj(), layout->Name, layout->GetLayoutStyleNameList(),
                               layout->SamplerFixedSize);
        row->SetName("LayoutGroup_" + std::to_string(i));
    }
}

}  // namespace Velkor::Quillo::View
