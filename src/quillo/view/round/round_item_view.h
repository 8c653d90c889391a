#pragma once

#include <string>
#include <vector>

#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class HorizontalLayoutGroup;
class LayoutElement;
}  // namespace Velkor

namespace Velkor::Quillo::Vfx {
class RoundItemVfx;
}

namespace Velkor::Quillo::View {

/// One category of a round: its name alone, its name over the answer, or, while it is selected, twice as tall.
class RoundItemView : public Component {
    REFLECTED(RoundItemView);

public:
    void Setup(const std::string& categoryName, bool oneWordAnswer);
    void ChangeSelection(bool isSelected, const std::string& answer);
    void UpdateCategoryFontSize();
    void OneWordIconShake();
    /// `updateHint` puts the hint into the input, while its copy flies in.
    void ShowHint(const std::string& hint, Action<> updateHint);

    bool UseSmallerFont = false;

private:
    void ShowAnswerTextField(bool isExpanded);
    void HideAnswerTextField();
    void ExpandCard();
    void CollapseCard();
    void SetExpanded(bool expanded);
    void UpdateHintNow() { UpdateHint_(); }

    Handle<LayoutElement> LayoutElement_;
    Handle<TextLabel> CategoryText_;
    Handle<HorizontalLayoutGroup> CategoryTextHolder_;
    Handle<TextLabel> AnswerTextField_;
    Handle<RectTransform> AnswerTextMask_;
    /// Covers the row while it shows no answer.
    Handle<CanvasGroup> BackgroundCanvasGroup_;
    Handle<GameObject> BackgroundBottom_;
    Handle<GameObject> BackgroundBottomInfo_;
    Handle<CanvasGroup> HintButton_;
    Handle<Vfx::RoundItemVfx> RoundItemVfx_;
    Handle<KinematorBase> OneWordIcon_;
    Handle<KinematorBase> HintVfxKinem_;
    Handle<TextLabel> VfxText_;
    float CategoryMinFontSize_ = 24;
    float CategoryExpandedMinFontSize_ = 30;
    float CategoryStandardFontSize_ = 36;

    Action<> UpdateHint_;
    bool IsPlayingShake_ = false;
    bool IsPlayingHint_ = false;
    bool IsExpanded_ = false;
};

/// Gives the rows a smaller font where they have little height.
class CategoriesHolderView : public Component {
    REFLECTED(CategoriesHolderView);

public:
    void AddToList(const Handle<RoundItemView>& row) { RoundItemsView_.push_back(row); }

protected:
    void OnRectResized() override;

private:
    Handle<RectTransform> ParentRect_;
    float MinHeightFont_ = 0;

    std::vector<Handle<RoundItemView>> RoundItemsView_;
};

}  // namespace Velkor::Quillo::View
