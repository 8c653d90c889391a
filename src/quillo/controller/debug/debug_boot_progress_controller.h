#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace Velkor {
class TextLabel;
}

namespace Velkor::Quillo::Controller {

/// Lists the boot steps that are running.
class DebugBootProgressController : public Component {
    REFLECTED(DebugBootProgressController);

public:
    Handle<DebugBootProgressController> Init();
    /// Throws ArgumentError for a step that is listed already.
    void ShowBootableOnScreen(const std::string& stepName, const std::string& methodName);
    /// Throws KeyNotFoundError for a step that is not listed.
    void OnBootableFinished(const std::string& stepName, const std::string& methodName, bool success);

private:
    /// Inactive; its copies are made beside it.
    Handle<TextLabel> TextTemplate_;
    std::map<std::string, Handle<TextLabel>> Bootables_;
};

}  // namespace Velkor::Quillo::Controller
