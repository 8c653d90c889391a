#pragma once

#include <vector>

#include "quillo/engine/quillo_scene_data.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Tamsel::Engine {
class ISceneLoadingProgress;
class SceneManager;
}  // namespace Velkor::Tamsel::Engine

namespace Velkor::Quillo::Controller {

class HeaderController;

/// The screens of one navigation stack, the top one last.
using SceneStack = std::vector<Ref<ISceneData>>;
using LoadingProgress = Ref<Tamsel::Engine::ISceneLoadingProgress>;

/// What every screen of the game has: the header, and navigation behind a lock. A screen takes one request and drops
/// all further ones until it has appeared again, or an overlay above it has closed.
class NavigableScene : public Tamsel::Engine::BaseScene {
    REFLECTED(NavigableScene);

public:
    Task<> DidAppear() override;
    Task<> OnOverlayExit() override;
    int SortingOrderRequiredSpace() const override { return 2; }

    Handle<Controller::HeaderController> HeaderController() const;
    SceneId AnalyticsIdentifier() const;
    bool CanNavigate() const { return CanNavigate_; }
    bool SceneDestroyed() const { return IsDestroyed(); }

    // Each gives false when the lock has dropped the request.
    bool Push(const Ref<ISceneData>& sceneData, const LoadingProgress& progress = nullptr);
    bool Push(const SceneStack& sceneDatas, const LoadingProgress& progress = nullptr);
    bool Pop(const Ref<ISceneDataResult>& result = nullptr);
    bool Replace(const Ref<ISceneData>& sceneData, const LoadingProgress& progress = nullptr);
    bool Replace(const SceneStack& sceneDatas, const LoadingProgress& progress = nullptr);
    bool PushStack(const Ref<ISceneData>& sceneData);
    bool PushStack(const std::vector<SceneStack>& stacks);
    bool PopStack(const Ref<ISceneDataResult>& result = nullptr);
    bool ReplaceStack(const Ref<ISceneData>& sceneData);
    /// `withVisibleOverlay` dims this screen, as a modal wants. `onLoadFinished` runs once the overlay has opened.
    bool PushOverlay(const Ref<ISceneData>& sceneData, bool withVisibleOverlay,
                     const LoadingProgress& progress = nullptr, Action<> onLoadFinished = nullptr);
    bool PopOverlay(const Ref<ISceneDataResult>& result = nullptr);

private:
    bool TryNavigate(const Action<Tamsel::Engine::SceneManager&>& navigation);

    bool CanNavigate_ = false;
};

/// The base of a gameplay screen whose data is a T. Its FIELD_TABLE names NavigableScene as the base.
template <class T>
class NavigableBaseScene : public Tamsel::Engine::WithSceneData<T, NavigableScene> {};

}  // namespace Velkor::Quillo::Controller
