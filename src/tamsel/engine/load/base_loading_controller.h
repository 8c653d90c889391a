#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Velkor {
class Canvas;
}

namespace Velkor::Tamsel::Engine {

/// The view of the full-screen loading overlay.
class BaseLoadingController : public Component {
    REFLECTED(BaseLoadingController);

public:
    /// Calls back once the overlay is fully shown.
    virtual void Show(Action<> onShown) = 0;
    virtual void Hide() = 0;

protected:
    Handle<Canvas> Canvas_;
};

/// A label that the framework can write without knowing how the game draws text.
class BaseTextController : public Component {
public:
    virtual void SetText(const std::string& text) = 0;
};

/// The plain overlay: a canvas that is switched on and off, with optional labels for the player and the version.
class CanvasLoadingController : public BaseLoadingController {
    REFLECTED(CanvasLoadingController);

public:
    void Show(Action<> onShown) override;
    void Hide() override;

protected:
    virtual std::string GetPlayerId() const { return {}; }
    virtual std::string GetVersion() const { return {}; }

private:
    void SetInformationText();

    Handle<BaseTextController> PlayerIdTextController_;
    Handle<BaseTextController> VersionTextController_;
};

}  // namespace Velkor::Tamsel::Engine
