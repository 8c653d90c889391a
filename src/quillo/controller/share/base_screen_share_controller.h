#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "quillo/controller/widgets/async_image_load_handler.h"

namespace Velkor {
class Canvas;
}

namespace Velkor::Tamsel::Engine {
class BaseScene;
class LoadingManager;
}  // namespace Velkor::Tamsel::Engine

namespace Velkor::Tamsel::Util {
class ScreenCapture;
}

namespace Velkor::Quillo::Service {
class IShareService;
}

namespace Velkor::Quillo::View {
class LogoView;
}

namespace Velkor::Quillo::Controller {

/// Takes a picture of a hidden poster and hands it to the share sheet. Each result screen derives its own, which fills
/// a poster made from templates/share/poster.
class BaseScreenShareController : public Component {
    REFLECTED(BaseScreenShareController);

public:
    void Share() { StartShare(); }
    /// A picture that cannot be taken or written is logged, and nothing is shared.
    Task<> StartShare();

protected:
    using Pictures = std::vector<Handle<Engine::LazyImageController>>;

    /// Sets the logo too. A share waits a few seconds for those of the `pictures` that have not loaded yet.
    void Init(const Tamsel::Engine::BaseScene& scene, const Pictures& pictures = {});
    void OnCreate() override;

private:
    Task<> WaitForPictures();
    /// Gives the file's path.
    Task<std::string> SaveImageRoutine(std::string fileName);

    Handle<Canvas> Canvas_;
    Handle<Tamsel::Util::ScreenCapture> ScreenCapture_;
    Handle<View::LogoView> QuilloLogo_;

    Handle<Tamsel::Engine::LoadingManager> LoadingManager_;
    Weak<Service::IShareService> ShareService_;
    std::optional<AsyncImageLoadHandler> AsyncImageLoadHandler_;
};

}  // namespace Velkor::Quillo::Controller
