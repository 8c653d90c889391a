#pragma once

#include <string>

#include "base/event.h"
#include "engine/math/color.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class Button;
class Graphic;
class Slider;
}  // namespace Velkor

namespace Velkor::Tamsel::Corvex {
class BagItem;
}

namespace Velkor::Quillo::Vfx {
class HeaderItemVfx;
class ShakeVfx;
}  // namespace Velkor::Quillo::Vfx

namespace Velkor::Quillo::View {

/// The motions of one counter of the header. It rises above overlays while rewards fly to it.
class HeaderItemView : public Component {
    REFLECTED(HeaderItemView);

public:
    /// Never raised for a counter that nothing can fly to.
    Event<>& OnCollectFirstHit();
    /// A highlighted counter is drawn above overlays, and its plus is put away.
    void Highlight(bool value);
    void ShowButton(bool show);

    void SetupXp(float percent);
    void StartXpAnimation(float percentage, Action<> onComplete);
    void StartCollectAnimation();
    /// The last value handed to `onUpdateValue` may fall short of `newValue`.
    void UpdateText(int prevValue, int newValue, Action<std::string> onUpdateValue, Action<> onComplete);
    /// Completes the counting at once.
    void DudaUpdateText();
    void NotEnoughFeedback();
    /// Floats the counter's "+n" or "-n" label.
    void PositiveFeedback();
    void NegativeFeedback();

private:
    void OnCreate() override;
    void LiftUnlessHighlighted(bool lift);

    bool ChangeCanvasOrder_ = true;
    Color CoinsTextColor_ = Color::White;
    Handle<Button> Button_;
    Handle<GameObject> ButtonIcon_;
    Handle<Canvas> Canvas_;
    Handle<Graphic> CoinsText_;
    Handle<Tamsel::Corvex::BagItem> BagItem_;
    Handle<Vfx::HeaderItemVfx> HeaderItemVfx_;
    Handle<Vfx::ShakeVfx> ShakeVfx_;
    Handle<Slider> Slider_;
    Handle<KinematorBase> FeedbackKinem_;
    Handle<DsLayoutChanger> FeedbackDsLayoutChanger_;

    bool AutoChangeCanvasOrder_ = false;
    bool ButtonIsActive_ = false;
    Event<> NoFirstHit_;
};

}  // namespace Velkor::Quillo::View
