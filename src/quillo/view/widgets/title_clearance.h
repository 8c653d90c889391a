#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Velkor {
class TextLabel;
}

namespace Velkor::Quillo::View {

/// Keeps a dialog's title clear of the close button in its top corner. A title that stands beside the button keeps
/// the button's width and a step on either side, so that it stays centred; one that a picture puts below the button,
/// or that has no button beside it, has the whole width of the dialog, less the margins that it was given. Beside the
/// button, a title only a little too wide for one line shrinks a little rather than wrap. It sits on the dialog, whose
/// picture and button may come and go as its layout changes, and whose title may be given another text at any time.
class TitleClearance : public Component {
    REFLECTED(TitleClearance);

protected:
    void OnStart() override;
    /// A dialog that is built ahead may lose or gain its picture while it is hidden, when its children's changes reach
    /// no one.
    void OnEnable() override;
    void OnChildrenChanged() override;
    void OnLateUpdate() override;

private:
    void Arrange();

    Handle<TextLabel> Title_;
    Handle<GameObject> Picture_;
    Handle<GameObject> CloseButton_;
    /// Each side, in layout units.
    float Clearance_ = 0;
    Vector4 AuthoredMargin_{0};
    bool AuthoredWrapping_ = true;
    std::string ArrangedText_;
    float ArrangedWidth_ = 0;
};

}  // namespace Velkor::Quillo::View
