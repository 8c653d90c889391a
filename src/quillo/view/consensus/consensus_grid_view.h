#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class GridLayoutGroup;
class ScrollRect;
}  // namespace Velkor

namespace Velkor::Quillo::View {

class AnswerItemView;
class ViewListeners;

/// Shapes the cells of the hidden words, its children, to fill the height that the keyboard leaves them.
class ConsensusGridView : public Component {
    REFLECTED(ConsensusGridView);

public:
    /// One column, from now on.
    void SetFinalLayout();

protected:
    void OnCreate() override;
    void OnChildrenChanged() override;

private:
    void Refresh();
    void UpdateData();
    void UpdateCells();
    void UpdateItems();
    void EnableScrolling();
    int AnswerAmount() const { return static_cast<int>(AnswerItemViewList_.size()); }

    Handle<ViewListeners> ParentListeners_;
    /// Its size stands for the screen's.
    Handle<RectTransform> SafeAreaRect_;
    /// The height that the cells share.
    Handle<RectTransform> ContentHolder_;
    Handle<GridLayoutGroup> AnswersHolderGrid_;
    Handle<RectTransform> AnswersHolderRectTransform_;
    Handle<ScrollRect> ScrollRect_;
    int BleedSize_ = 0;
    int CellMaxHeight_ = 0;
    int CellMinHeightLongDevices_ = 0;
    int CellMinHeightShortDevices_ = 0;
    int CellMaxWidth_ = 0;

    int IdealWidthOneColumn_ = 0;
    int IdealWidthTwoColumns_ = 0;
    int ContentHolderHeight_ = 0;
    int CellMinHeight_ = 0;
    int CellHeight_ = 0;
    int CellWidth_ = 0;
    float ScreenWidth_ = 0;
    float ScreenHeight_ = 0;
    /// The screen's height in ninths of its width.
    float AspectRatio_ = 0;
    bool TwoColumns_ = false;
    bool ThreeRows_ = false;
    bool FreezeDataUpdate_ = false;
    std::vector<Handle<AnswerItemView>> AnswerItemViewList_;
};

}  // namespace Velkor::Quillo::View
