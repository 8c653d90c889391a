#pragma once

#include <vector>

#include "engine/math/color.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Tamsel::Corvex {
class DsImageSolid;
}

namespace Velkor::Quillo::View {

class DialogBoxView;

/// A balloon that points at an element and leaves by itself.
class GameplayToolTipView : public Component {
    REFLECTED(GameplayToolTipView);

public:
    /// The one-word warning has a colour of its own, which stays.
    void Setup(bool isOneWord);
    void SetDialogBoxFocusedObj(const AnyObject& object);
    void ShowAndHide(bool simple, Action<> onComplete);
    void Hide();

private:
    Handle<DialogBoxView> DialogBoxView_;
    std::vector<Handle<Tamsel::Corvex::DsImageSolid>> ImageComponents_;
    Color OneWordColor_ = Color::White;
};

}  // namespace Velkor::Quillo::View
