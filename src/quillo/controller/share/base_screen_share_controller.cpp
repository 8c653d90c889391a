/*
 * Turns a poster into a PNG file and shares it. StartShare shows the poster, waits for its
 * pictures, saves the capture and passes the file's path to the share service. Init must have run
 * first, as it supplies the managers and the picture handler that these steps use.
 */
#include "quillo/controller/share/base_screen_share_controller.h"

#include "base/field_table.h"
#include "base/scope_guard.h"
#include "engine/render/canvas.h"
#include "quillo/controller/launch/launch_extensions.h"
#include "quillo/service/share/i_share_service.h"
#include "quillo/view/widgets/logo_view.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/engine/scene/base_scene.h"
#include "tamsel/pellum/i_locale_service.h"
#include "tamsel/util/screen_capture.h"

namespace Velkor::Quillo::Controller {

using Tamsel::Util::ScreenCapture;

FIELD_TABLE(BaseScreenShareController, (Component), Canvas_, ScreenCapture_, QuilloLogo_);

namespace {

constexpr auto ShareFileName = "Share.png";
constexpr float PicturesTimeoutSeconds = 3;

}  // namespace

void BaseScreenShareController::OnCreate() {
    Canvas_->SetActive(false);
}

void BaseScreenShareController::Init(const Tamsel::Engine::BaseScene& scene, const Pictures& pictures) {
    LoadingManager_ = scene.GetManager<Tamsel::Engine::LoadingManager>();
    ShareService_ = scene.GetService<Service::IShareService>();
    // Replaces any earlier handler, so a second Init waits only for its own pictures.
    AsyncImageLoadHandler_.emplace(pictures);
    const auto language = scene.GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
    QuilloLogo_->SetLogo(LaunchExtensions::LanguageToLogo(language));
}

Task<> BaseScreenShareController::StartShare() {
    const auto loading = LoadingManager_->ShowScoped();
    Canvas_->SetActive(true);
    // Hides the poster on every way out, also when saving throws.
    const ScopeGuard hidePoster(Bind(this, [this] { Canvas_->SetActive(false); }));
    co_await WaitForPictures();
    const std::string path = co_await SaveImageRoutine(ShareFileName);
    ShareService_->ShareFile(path);
}

Task<> BaseScreenShareController::WaitForPictures() {
    const Task<> ready = AsyncImageLoadHandler_->ImagesReady();
    const Task<> timeout = WaitSeconds(PicturesTimeoutSeconds);
    // Whichever comes first ends the wait. If a picture is still missing after 3 seconds, the
    // share goes on without it and no error is raised.
    co_await WaitUntil([ready, timeout] { return ready.IsCompleted() || timeout.IsCompleted(); });
}

Task<std::string> BaseScreenShareController::SaveImageRoutine(std::string fileName) {
    // The poster's parts start, and take their places, in their first frame.
    co_await NextFrame();
    ShareService_->CreateImage(ScreenCapture_->GetImageAsBytes(ScreenCapture::encodeTo::Png), fileName);
    // The exception leaves StartShare before ShareFile, so a path without a file is never shared.
    if (!ShareService_->FileExists(fileName)) throw IoError("The picture to share was not written");
    co_return ShareService_->GetFilePath(fileName);
}

}  // namespace Velkor::Quillo::Controller
