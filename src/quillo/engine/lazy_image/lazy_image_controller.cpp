/*
 * Waits until the picture's object has been on the screen long enough, then downloads it and puts
 * it in the Image beside this component. Init arms the loader, OnUpdate starts each attempt, and
 * OnDownloaded shows the picture, lets another attempt follow or falls back to the default.
 * LoadingImage_ keeps attempts from overlapping. Each Init also gets its own
 * DestroyableCallbackHandler_, through which an answer must pass before it may touch the
 * component.
 */
#include "quillo/engine/lazy_image/lazy_image_controller.h"

#include "base/field_table.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "quillo/engine/loading/loading_icon_controller.h"
#include "tamsel/engine/scene/base_scene.h"
#include "tamsel/engine/scene/scene_injector.h"

namespace Velkor::Quillo::Engine {

FIELD_TABLE(LazyImageController, (Component), IgnoreLazyLoad_, DefaultNoConnectionImage_, LoadingIcon_);

Handle<LazyImageController> LazyImageController::Setup() {
    if (const auto scene = Tamsel::Engine::SceneInjector::FindScene(*this)) MainCamera_ = scene->MainCamera();
    return this;
}

Handle<LazyImageController> LazyImageController::AddTo(const Handle<GameObject>& object, const Settings& settings) {
    // The new loader stays idle until Init sets Ready_, and has no camera until Setup looks for
    // one.
    const Handle<LazyImageController> loader = object->AddComponent<LazyImageController>();
    loader->IgnoreLazyLoad_ = settings.IgnoreLazyLoad;
    loader->DefaultNoConnectionImage_ = settings.DefaultNoConnectionImage;
    loader->LoadingIcon_ = settings.LoadingIcon;
    return loader;
}

Handle<LazyImageController> LazyImageController::Init(std::string url, Loader imageLoader, float minTimeInScreen,
                                                      bool selfDestruct) {
    // An answer to the former address may still be on its way. Marking its handler destroyed drops
    // that answer, so it can't overwrite the new picture; LoadingImage_ must then be cleared here,
    // as the dropped answer won't do it.
    if (DestroyableCallbackHandler_) DestroyableCallbackHandler_->Destroy();
    DestroyableCallbackHandler_ = New<DestroyableCallbackHandler>();
    Url_ = std::move(url);
    ImageLoader_ = std::move(imageLoader);
    MinTimeInScreen_ = minTimeInScreen;
    SelfDestruct_ = selfDestruct;
    RetryCount_ = 0;
    LoadFinished_ = LoadingImage_ = false;
    Ready_ = true;
    // A successful load switches the component off, so using it again means switching it on.
    SetEnabled(true);
    GetComponent<Image>()->SetEnabled(false);
    return this;
}

void LazyImageController::OnDestroy() {
    if (DestroyableCallbackHandler_) DestroyableCallbackHandler_->Destroy();
}

void LazyImageController::OnUpdate() {
    if (Ready_ && !LoadingImage_ && HasBeenSeen()) Download();
}

bool LazyImageController::HasBeenSeen() {
    if (IgnoreLazyLoad_ || !MainCamera_) return true;
    if (!HasCornerOnScreen()) {
        // The time must be unbroken: leaving the screen starts the count again.
        TimeInScreen_ = 0;
        return false;
    }
    // Tested before the frame's time is added, so a minimum of 0 passes on the first visible
    // frame. With 0.5 and frames of 0.2 the sum reads 0, 0.2, 0.4, 0.6, and the fourth frame
    // passes.
    if (TimeInScreen_ >= MinTimeInScreen_) return true;
    TimeInScreen_ += Time::DeltaTime();
    return false;
}

bool LazyImageController::HasCornerOnScreen() const {
    const Vector2 screen(Screen::Current().Size());
    return std::ranges::any_of(GetTransform()->WorldCorners(), [&](Vector3 corner) {
        const Vector2 point = MainCamera_->WorldToScreenPoint(corner);
        return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
    });
}

Task<> LazyImageController::Download() {
    // The local reference keeps this attempt tied to its own handler, even if Init replaces the
    // member during the wait.
    const Ref<DestroyableCallbackHandler> handler = DestroyableCallbackHandler_;
    SetLoading(true);
    const Response response = co_await ImageLoader_(Url_);
    // Capturing by reference works because the handler runs or drops the callback before it
    // returns.
    handler->AddDestroyableCallback([&] { OnDownloaded(response); });
}

void LazyImageController::OnDownloaded(const Response& response) {
    SetLoading(false);
    if (response.Ok) {
        ShowPicture(response.Data);
        // Before the listeners, one of which may start another picture.
        SetEnabled(false);
        if (SelfDestruct_) {
            Spent_ = true;
            Remove();
        }
        FinishLoad();
    } else if (RetryCount_ < MaxRetryCount) {
        // Nothing is scheduled here: with LoadingImage_ cleared, the next OnUpdate that finds the
        // picture in view tries again. The count goes from 0 to 5, so the sixth failure brings the
        // default picture.
        ++RetryCount_;
    } else {
        UseDefaultAvatar();
        FinishLoad();
    }
}

void LazyImageController::SetLoading(bool loading) {
    LoadingImage_ = loading;
    // Once the default picture stands in, the further attempts go unseen.
    const bool spins = loading && !LoadFinished_;
    LoadingIcon_->SetActive(spins);
    if (spins) return LoadingIcon_->StartSpin();
    LoadingIcon_->DudaSpin();
}

void LazyImageController::UseDefaultAvatar() {
    ShowPicture(DefaultNoConnectionImage_);
}

void LazyImageController::ShowPicture(const Ref<Sprite>& picture) const {
    const Handle<Image> image = GetComponent<Image>();
    image->SetSprite(picture);
    image->SetEnabled(true);
}

void LazyImageController::FinishLoad() {
    LoadFinished_ = true;
    OnImageLoaded.Invoke();
}

}  // namespace Velkor::Quillo::Engine
