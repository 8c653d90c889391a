/*
 * Measures a line of text against its area and either lets it stand or starts a scroll with a
 * second label trailing it. A check first undoes the previous one and ends by publishing the
 * measured width, which a companion component clamps for a layout element.
 */
#include "quillo/view/widgets/text_loop_view.h"

#include "base/field_table.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/layout_group.h"
#include "engine/text/text_label.h"
#include "quillo/vfx/widget_vfx.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(TextLoopView, (Component), TextLoopVfx_, TextArea_, TextContent_, ContentLayout_, MainText_, CopyText_,
            AlignLeft, ManualUpdate);

void TextLoopView::OnCreate() {
    Spacing_ = ContentLayout_->Spacing();
    ResetText();
}

void TextLoopView::OnRectResized() {
    if (!ManualUpdate) CheckAndUpdateLoop();
}

void TextLoopView::ResetText() {
    CopyText_->SetText("");
    TextLoopVfx_->ResetAnim();
    TextContent_->SetAnchoredPosition({0, 0});
}

void TextLoopView::CheckAndUpdateLoop() {
    // The last scroll must be undone first, or its offset and copied text would carry over into a
    // line that now fits.
    ResetText();
    const float width = Layout::PreferredWidth(TextContent_);
    const float room = TextArea_->Width();
    if (width > room) {
        StartLoop(width);
    } else if (!AlignLeft) {
        TextContent_->SetAnchoredX((room - width) / 2);
    }
    OnContentSizeUpdate.Invoke(width);
}

void TextLoopView::StartLoop(float width) {
    CopyText_->SetActive(true);
    CopyText_->SetPlainText(MainText_->DisplayedText());
    CopyText_->SetColor(MainText_->GetColor());

    RectTransform& copy = *CopyText_->GetTransform();
    copy.SetAnchors({1, 0}, {1, 0});
    copy.SetSizeDelta({width, TextContent_->Height()});
    copy.SetAnchoredPosition({Spacing_, TextContent_->Height() / 2});
    // One text and one gap: a width of 300 with a spacing of 20 gives 320.
    TextLoopVfx_->Anim(TextContent_, width + Spacing_);
}

FIELD_TABLE(TextLoopSizeMatcherView, (Component), TextLoopView_, LayoutElement_, MinWidth_, MaxWidth_);

void TextLoopSizeMatcherView::OnCreate() {
    TextLoopView_->OnContentSizeUpdate.Add(Bind(this, &TextLoopSizeMatcherView::MatchWidth));
}

void TextLoopSizeMatcherView::OnDestroy() {
    if (TextLoopView_) TextLoopView_->OnContentSizeUpdate.Clear();
}

void TextLoopSizeMatcherView::MatchWidth(float width) {
    // With limits of 100 and 400, a width of 50 gives 100 and one of 600 gives 400.
    LayoutElement_->SetPreferredWidth(std::max(MinWidth_, std::min(width, MaxWidth_)));
}

}  // namespace Velkor::Quillo::View
