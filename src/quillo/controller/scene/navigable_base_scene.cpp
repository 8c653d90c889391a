/*
 * Passes every navigation request through TryNavigate, which lets one through and then refuses the
 * rest. The lock starts closed, is opened by DidAppear or OnOverlayExit, and is closed again by
 * the next accepted request. The public methods differ only in the SceneManager call they wrap.
 * Requests refused in between are logged and forgotten, not queued, so a caller that must react
 * has to look at the returned bool.
 */
#include "quillo/controller/scene/navigable_base_scene.h"

#include "base/field_table.h"
#include "base/logging.h"
#include "quillo/controller/ads/ads_scene_data.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/engine/banner_notification/banner_notification_controller.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Controller {

using Tamsel::Engine::SceneManager;

FIELD_TABLE(NavigableScene, (Tamsel::Engine::BaseScene));

namespace {

// A free coroutine with parameters by value, so its frame owns the task and the action after
// PushOverlay has returned. A capturing lambda used as the coroutine would lose its captures with
// the lambda object.
Task<> RunAfter(Task<Ref<Tamsel::Engine::BaseScene>> loading, Action<> action) {
    co_await loading;
    action();
}

}  // namespace

Task<> NavigableScene::DidAppear() {
    co_await BaseScene::DidAppear();
    // Opened only after the base has finished appearing; requests made before that are dropped.
    CanNavigate_ = true;
}

Task<> NavigableScene::OnOverlayExit() {
    BaseScene::OnOverlayExit();
    GetPersistentObject<Engine::BannerNotificationController>()->SceneWillAppear(GetSceneData());
    // Must precede OnFinish, whose callback may navigate and would otherwise be refused.
    CanNavigate_ = true;
    if (const auto ad = TryGetOverlaySceneDataResult<FullScreenAdSceneDataResult>()) ad->OnFinish();
    return CompletedTask();
}

Handle<HeaderController> NavigableScene::HeaderController() const {
    return GetPersistentObject<Controller::HeaderController>();
}

SceneId NavigableScene::AnalyticsIdentifier() const {
    // Requires the data of each screen that is asked for its identifier to be an IQuilloSceneData.
    return GetSceneData().Cast<IQuilloSceneData>()->AnalyticsIdentifier();
}

bool NavigableScene::Push(const Ref<ISceneData>& sceneData, const LoadingProgress& progress) {
    // Capturing by reference works here and in the methods below because TryNavigate runs the
    // lambda before it returns and does not store it.
    return TryNavigate([&](SceneManager& scenes) { scenes.Push(sceneData, progress); });
}

bool NavigableScene::Push(const SceneStack& sceneDatas, const LoadingProgress& progress) {
    return TryNavigate([&](SceneManager& scenes) { scenes.Push(sceneDatas, progress); });
}

bool NavigableScene::Pop(const Ref<ISceneDataResult>& result) {
    return TryNavigate([&](SceneManager& scenes) { scenes.Pop(result); });
}

bool NavigableScene::Replace(const Ref<ISceneData>& sceneData, const LoadingProgress& progress) {
    return TryNavigate([&](SceneManager& scenes) { scenes.Replace(sceneData, progress); });
}

bool NavigableScene::Replace(const SceneStack& sceneDatas, const LoadingProgress& progress) {
    return TryNavigate([&](SceneManager& scenes) { scenes.Replace(sceneDatas, progress); });
}

bool NavigableScene::PushStack(const Ref<ISceneData>& sceneData) {
    return TryNavigate([&](SceneManager& scenes) { scenes.PushStack(sceneData); });
}

bool NavigableScene::PushStack(const std::vector<SceneStack>& stacks) {
    return TryNavigate([&](SceneManager& scenes) { scenes.PushStack(stacks); });
}

bool NavigableScene::PopStack(const Ref<ISceneDataResult>& result) {
    return TryNavigate([&](SceneManager& scenes) { scenes.PopStack(result); });
}

bool NavigableScene::ReplaceStack(const Ref<ISceneData>& sceneData) {
    return TryNavigate([&](SceneManager& scenes) { scenes.ReplaceStack(sceneData); });
}

bool NavigableScene::PushOverlay(const Ref<ISceneData>& sceneData, bool withVisibleOverlay,
                                 const LoadingProgress& progress, Action<> onLoadFinished) {
    // The lock is spent on this open, which the manager must not lose while another screen change runs.
    return TryNavigate([&](SceneManager& scenes) {
        // This screen is passed as the overlay's owner. Its lock stays closed while the overlay is
        // open, until OnOverlayExit.
        RunAfter(scenes.LoadOverlay(Handle<BaseScene>(this), sceneData, withVisibleOverlay, progress), onLoadFinished);
    });
}

bool NavigableScene::PopOverlay(const Ref<ISceneDataResult>& result) {
    // The lock is spent on this close: the manager must not lose it, nor close another overlay in its place.
    if (GetSceneType() != Tamsel::Engine::SceneType::Overlay)
        return TryNavigate([&](SceneManager& scenes) { scenes.PopOverlay(result); });
    // An overlay closing itself names itself as the one to close, whereas the branch above, for a
    // screen that is no overlay, leaves the choice to the manager.
    return TryNavigate([&](SceneManager& scenes) { scenes.PopOverlay(Handle<BaseScene>(this), result); });
}

bool NavigableScene::TryNavigate(const Action<SceneManager&>& navigation) {
    if (!CanNavigate_) {
        Log::I(this, "Can't navigate to another scene");
        return false;
    }
    // Closed before the navigation runs, so a request made from within it is refused too. On a
    // double tap the first call gives true, and the second finds the lock closed and gives false.
    CanNavigate_ = false;
    navigation(*GetManager<SceneManager>());
    return true;
}

}  // namespace Velkor::Quillo::Controller
