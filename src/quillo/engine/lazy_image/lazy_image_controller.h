#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "quillo/service/service_types.h"

namespace Velkor {
class Camera;
class Image;
class Sprite;
}  // namespace Velkor

namespace Velkor::Quillo::Engine {

class LoadingIconController;

/// Tells an answer that still has somebody waiting from one that has come too late.
class DestroyableCallbackHandler {
public:
    void AddDestroyableCallback(const Action<>& callback, const Action<>& onDestroyed = nullptr) const {
        (Destroyed_ ? onDestroyed : callback)();
    }
    void Destroy() { Destroyed_ = true; }
    bool Destroyed() const { return Destroyed_; }

private:
    bool Destroyed_ = false;
};

/// Downloads the picture of the image on its object once that is on the screen, with a spinner meanwhile and a default
/// picture when the downloads keep failing.
class LazyImageController : public Component {
    REFLECTED(LazyImageController);

public:
    using Response = ServiceResponse<Ref<Sprite>>;
    /// `Bind(imageFetcher, &IImageFetcherService::FetchPlayerAvatar)`
    using Loader = Callback<Task<Response>(std::string)>;

    static constexpr int MaxRetryCount = 5;

    /// Finds the camera of the screen; without one a picture loads whether or not it is in view.
    Handle<LazyImageController> Setup();
    /// With `selfDestruct` this component is removed once the picture has loaded, and cannot be used again.
    Handle<LazyImageController> Init(std::string url, Loader imageLoader, float minTimeInScreen = 0,
                                     bool selfDestruct = false);
    void UseDefaultAvatar();
    bool LoadFinished() const { return LoadFinished_; }
    /// It has loaded its picture with `selfDestruct` and goes, at once or at the end of the frame: another picture
    /// needs another loader.
    bool IsSpent() const { return Spent_; }

    /// What the designer set, for a loader like this one to follow it once it has gone.
    struct Settings {
        bool IgnoreLazyLoad = false;
        Ref<Sprite> DefaultNoConnectionImage;
        Handle<LoadingIconController> LoadingIcon;
    };
    Settings DesignerSettings() const { return {IgnoreLazyLoad_, DefaultNoConnectionImage_, LoadingIcon_}; }
    /// A new loader on the object of the image, set as a designer set the one that it follows.
    static Handle<LazyImageController> AddTo(const Handle<GameObject>& object, const Settings& settings);

    /// Raised for the default picture too.
    Event<> OnImageLoaded;

protected:
    void OnDestroy() override;

private:
    void OnUpdate() override;
    bool HasBeenSeen();
    bool HasCornerOnScreen() const;
    Task<> Download();
    void OnDownloaded(const Response& response);
    void SetLoading(bool loading);
    void ShowPicture(const Ref<Sprite>& picture) const;
    void FinishLoad();

    bool IgnoreLazyLoad_ = false;
    Ref<Sprite> DefaultNoConnectionImage_;
    Handle<LoadingIconController> LoadingIcon_;

    Handle<Camera> MainCamera_;
    std::string Url_;
    Loader ImageLoader_;
    float MinTimeInScreen_ = 0;
    bool SelfDestruct_ = false;
    Ref<DestroyableCallbackHandler> DestroyableCallbackHandler_;
    bool Ready_ = false;
    bool LoadingImage_ = false;
    bool LoadFinished_ = false;
    float TimeInScreen_ = 0;
    int RetryCount_ = 0;
    bool Spent_ = false;
};

}  // namespace Velkor::Quillo::Engine
