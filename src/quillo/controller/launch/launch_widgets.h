#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "quillo/service/text/text_key.h"

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::Controller {

/// A bar and its percentage.
class ProgressBarController : public Component {
    REFLECTED(ProgressBarController);

public:
    /// From 0 to 1.
    void SetProgress(float progress);

private:
    Handle<Engine::TextController> ProgressText_;
    Handle<RectTransform> ProgressBar_;
};

/// Shows one of the loading tips, chosen at random.
class TipsController : public Component {
    REFLECTED(TipsController);

public:
    void Init();

private:
    bool TryAddEnumValue(int index);

    Handle<Engine::TextController> Tip_;

    std::vector<Service::TextKey> Tips_;
    int CurrentTipIndex_ = 0;
};

}  // namespace Velkor::Quillo::Controller
