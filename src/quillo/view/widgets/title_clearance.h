#pragma once

#include "engine/scene/component.h"

namespace Velkor {
class TextLabel;
}

namespace Velkor::Quillo::View {

/// Keeps a dialog's title clear of the close button in its top corner. A title that stands beside the button keeps
/// the button's width and a step on either side, so that it stays centred; one that a picture puts below the button has
/// the whole width of the dialog, less the margins that it was given.
class TitleClearance : public Component {
    REFLECTED(TitleClearance);

protected:
    void OnStart() override;

private:
    Handle<GameObject> Picture_;
    /// Each side, in layout units.
    float Clearance_ = 0;
};

}  // namespace Velkor::Quillo::View
