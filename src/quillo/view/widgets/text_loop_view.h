#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class HorizontalLayoutGroup;
class LayoutElement;
}  // namespace Velkor
namespace Velkor::Quillo::Vfx {
class TextLoopVfx;
}

namespace Velkor::Quillo::View {

/// One line of text that stands still when it fits its area, and scrolls without end when it does not.
class TextLoopView : public Component {
    REFLECTED(TextLoopView);

public:
    void ResetText();
    /// Call it after changing the text. It also runs when this rectangle changes size, unless ManualUpdate is set.
    void CheckAndUpdateLoop();

    bool AlignLeft = false;
    bool ManualUpdate = false;
    /// With the text's natural width, after each check.
    Event<float> OnContentSizeUpdate;

protected:
    void OnCreate() override;
    void OnRectResized() override;

private:
    void StartLoop(float width);

    Handle<Vfx::TextLoopVfx> TextLoopVfx_;
    Handle<RectTransform> TextArea_;
    Handle<RectTransform> TextContent_;
    Handle<HorizontalLayoutGroup> ContentLayout_;
    Handle<TextLabel> MainText_;
    /// Follows the main text, to take its place when that has scrolled out.
    Handle<TextLabel> CopyText_;

    float Spacing_ = 0;
};

/// Makes a slot of a layout as wide as a looping text, within limits.
class TextLoopSizeMatcherView : public Component {
    REFLECTED(TextLoopSizeMatcherView);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void MatchWidth(float width);

    Handle<TextLoopView> TextLoopView_;
    Handle<LayoutElement> LayoutElement_;
    float MinWidth_ = 0;
    float MaxWidth_ = 0;
};

}  // namespace Velkor::Quillo::View
