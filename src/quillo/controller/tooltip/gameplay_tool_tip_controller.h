#pragma once

#include <vector>

#include "base/format.h"
#include "engine/scene/component.h"
#include "quillo/service/text/text_key.h"

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class GameplayToolTipView;
}

namespace Velkor::Quillo::Controller {

class TouchActionController;

/// A short hint beside an element. It leaves after a few seconds, or when it is touched.
class GameplayToolTipController : public Component {
    REFLECTED(GameplayToolTipController);

public:
    void Init();
    /// With the text that it has. Throws InvalidOperationError before Init.
    void ShowTooltip(const AnyObject& objectToFocus, bool isOneWord, bool showSimple);
    void ShowWithCustomTextKey(const AnyObject& objectToFocus, Service::TextKey textKey,
                               std::vector<FormatArgument> variables = {});
    void HideTooltip();
    bool Showing() const { return Showing_; }

private:
    Handle<View::GameplayToolTipView> GameplayToolTipView_;
    Handle<TouchActionController> TouchActionController_;
    Handle<Engine::TextController> TextController_;

    bool DidInit_ = false;
    bool Showing_ = false;
};

}  // namespace Velkor::Quillo::Controller
