#pragma once

#include <vector>

#include "base/lists.h"
#include "engine/scene/component.h"
#include "tamsel/core/i_manager.h"
#include "tamsel/engine/scene/base_scene.h"
#include "tamsel/engine/scene/scene_data.h"

namespace Velkor::Tamsel::Engine {

class ISceneLoadingProgress;

/// The screens of one navigation stack, the top one last.
using SceneStack = std::vector<Ref<ISceneData>>;

/// Navigation. It keeps a stack of navigation stacks, of which only the top entry is loaded, and a stack of overlays
/// above that. One transition runs at a time; a request that comes meanwhile is dropped, but for an overlay's own
/// close and an open made on behalf of a scene, which wait.
///
/// The verbs return at their first wait and log their errors. The main scene cannot change under an overlay.
class SceneManager : public Component, public Core::IManager {
    REFLECTED(SceneManager);

public:
    using Progress = Ref<ISceneLoadingProgress>;

    static constexpr float CanvasPlaneDistance = 10;

    void Init(const Handle<BaseApplication>& application, const Handle<AlertManager>& alertManagerTemplate,
              const Handle<AlertManager>& mainAlertManager, const Handle<BackManager>& backManager,
              const Handle<Camera>& mainCamera, const Handle<BaseScene>& ddolScene,
              Ref<DI::ServiceProvider> serviceProvider);
    /// Opens the persistent scene, then the first screen on a stack of its own.
    Task<> StartFirstScene(Ref<ISceneData> sceneData);

    void Push(const Ref<ISceneData>& sceneData, const Progress& progress = nullptr);
    void Push(const SceneStack& sceneDatas, const Progress& progress = nullptr);
    void Pop(const Ref<ISceneDataResult>& result = nullptr, const Progress& progress = nullptr);
    void PushStack(const Ref<ISceneData>& sceneData, const Progress& progress = nullptr);
    void PushStack(const std::vector<SceneStack>& stacks, const Progress& progress = nullptr);
    void PopStack(const Ref<ISceneDataResult>& result = nullptr, const Progress& progress = nullptr);

    // These also throw to their caller when the main scene may not change.
    void Replace(const Ref<ISceneData>& sceneData, const Progress& progress = nullptr);
    void Replace(const SceneStack& sceneDatas, const Progress& progress = nullptr);
    void ReplaceStack(const Ref<ISceneData>& sceneData, const Progress& progress = nullptr);
    void ReplaceStack(const std::vector<SceneStack>& stacks, const Progress& progress = nullptr);

    /// Gives the overlay's controller once it has appeared. Fails while another transition runs.
    template <class Data, class T = typename Data::SceneClass>
    Task<Handle<T>> PushOverlay(Ref<Data> sceneData, bool withVisibleOverlay, Progress progress = nullptr) {
        const Ref<BaseScene> overlay = co_await LoadOverlay(sceneData, withVisibleOverlay, progress);
        if (!overlay.Is<T>()) ThrowWrongOverlay(*overlay, typeid(T));
        co_return overlay.As<T>();
    }
    /// The same for a caller that does not know the controller's class.
    Task<Ref<BaseScene>> LoadOverlay(Ref<ISceneData> sceneData, bool withVisibleOverlay, Progress progress = nullptr);
    /// Opens an overlay in front of `opener`, for a request that nothing would make again. While another transition
    /// runs, it waits until none does and the opener is in front again; it ends as cancelled once the opener has gone.
    Task<Ref<BaseScene>> LoadOverlay(Handle<BaseScene> opener, Ref<ISceneData> sceneData, bool withVisibleOverlay,
                                     Progress progress = nullptr);
    /// Closes the top overlay. Dropped while another transition runs.
    void PopOverlay(const Ref<ISceneDataResult>& result = nullptr);
    Task<> PopOverlayAsync(Ref<ISceneDataResult> result = nullptr);
    /// Closes that overlay, for one that has already let go of whatever could close it again. While another transition
    /// runs, or another overlay covers it, the close waits for them; an overlay already closing is left to it.
    void PopOverlay(const Handle<BaseScene>& overlay, const Ref<ISceneDataResult>& result);

    Task<> DidPause();
    Task<> DidResume();
    /// Loads the bootstrap scene in place of all others, without their leave hooks.
    Task<> ResetApp();

    bool IsTransitioning() const { return Transitioning_; }
    bool CanChangeMainScene() const { return OverlayScenes_.empty(); }
    /// The top overlay, or else the main scene.
    Handle<BaseScene> FrontScene() const { return OverlayScenes_.empty() ? MainScene_ : OverlayScenes_.back(); }
    template <class T>
    bool CheckLoaded() const {
        return Lists::Any(LoadedScenes(), [](const Handle<BaseScene>& scene) { return scene.Is<T>(); });
    }

private:
    class Transition;

    struct Request {
        const char* Verb;
        Ref<ISceneData> Target;
        /// Edits the navigation stacks, once the transition has been granted.
        Action<> ChangeStacks;
        Ref<ISceneDataResult> Result;
        Progress Receiver;
    };

    void OnUpdate() override;

    Task<> Navigate(Request request);
    void GuardAndNavigate(const Request& request);
    void ExceptIfCantChangeScene() const;
    /// Off the main thread, an error that is thrown to the caller, not logged.
    void ExceptIfCantPopOverlay() const;
    Error MakeException(const std::exception& inner, const Ref<ISceneData>& target) const;
    [[noreturn]] static void ThrowWrongOverlay(const BaseScene& overlay, const std::type_info& requested);
    bool TryStartTransitioning();
    void EndTransitioning();

    Task<> ChangeMainScene(Ref<Transition> transition, Ref<ISceneDataResult> result, Progress progress);
    Task<Ref<BaseScene>> LoadScene(SceneType type, Ref<ISceneData> sceneData, Ref<ISceneDataResult> result,
                                   Progress progress);
    Task<> ShowScene(Ref<Transition> transition, Ref<BaseScene> scene);
    Task<> UnloadScene(Ref<BaseScene> scene);
    Task<> UnloadOverlay(Ref<ISceneDataResult> result);
    Task<> UnloadOverlay(Handle<BaseScene> overlay, Ref<ISceneDataResult> result);
    Task<> UnloadTopOverlay(Ref<Transition> transition, Ref<ISceneDataResult> result);
    bool IsOpenOverlay(const Handle<BaseScene>& overlay) const { return Lists::Contains(OverlayScenes_, overlay); }
    /// The scene that a new overlay goes in front of, or that is uncovered when the top overlay goes.
    Handle<BaseScene> GetSceneBehind() const { return FrontScene(); }
    Task<> SetupDdolScene();
    void UpdateSceneStack(SceneType type, const Ref<BaseScene>& scene);
    void IncreaseSortingOrder(const BaseScene& behind);
    void DecreaseSortingOrder(const BaseScene& behind);
    void SetupNewScene(BaseScene& scene, SceneType type, Ref<ISceneData> sceneData, Ref<ISceneDataResult> result);
    Handle<AlertManager> CreateAlertManager() const;
    void AddInputBlockerToActiveOverlay(BaseScene& overlay, bool withVisibleOverlay) const;
    std::vector<Handle<BaseScene>> LoadedScenes() const;
    Task<> TellLoadedScenes(Task<> (BaseScene::*hook)()) const;
    void SceneLoaded(const Handle<Scene>& scene);

    Handle<Canvas> InputBlocker_;
    Handle<GameObject> VisibleOverlayTemplate_;

    int CurrentSortingOrder_ = 0;
    std::vector<SceneStack> SceneDataStack_;
    Handle<BaseScene> MainScene_;
    std::vector<Handle<BaseScene>> OverlayScenes_;
    Handle<AlertManager> AlertManagerTemplate_;
    Handle<AlertManager> MainAlertManager_;
    Handle<BaseApplication> BaseApplication_;
    Handle<BackManager> BackManager_;
    Handle<BaseScene> DdolScene_;
    bool Transitioning_ = false;
    bool Resetting_ = false;
    Handle<Camera> MainCamera_;
    Progress CurrentSceneLoadingHandler_;
    Ref<DI::ServiceProvider> ServiceProvider_;
};

}  // namespace Velkor::Tamsel::Engine
