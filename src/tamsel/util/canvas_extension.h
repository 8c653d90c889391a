#pragma once

#include <optional>
#include <string>

#include "engine/render/canvas.h"

namespace Velkor::Tamsel::Util {

namespace CanvasExtension {

/// On the interface's layer, in screen space, not pixel-perfect, and without a camera so far.
Canvas& ApplyVelkorSettings(Canvas& canvas);

/// A new root canvas with those settings, scaled from that reference size.
Handle<Canvas> CreateCanvas(std::string name, const AnyObject& parent, const Handle<Camera>& camera, int width,
                            int height);

}  // namespace CanvasExtension

/// Scales with the screen and keeps the whole reference size visible.
class VCanvasScaler : public CanvasScaler {
    REFLECTED(VCanvasScaler);

public:
    void Init();
    void ApplyReferenceResolution(int width, int height);

private:
    void OnCreate() override { Init(); }
};

/// Refuses to start on a screen's canvas that is not set up as the framework expects.
class VelkorCanvasChecker : public Component {
    REFLECTED(VelkorCanvasChecker);

public:
    void AutoFix();

private:
    void OnStart() override;
    void OnValidate(std::vector<std::string>& problems) override;
    std::optional<std::string> FirstProblem() const;
};

}  // namespace Velkor::Tamsel::Util
