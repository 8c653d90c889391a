/*
 * Keeps the navigation history as stacks of scene data and loads the screen that lies on top. Each
 * navigation call describes its change as an edit of the stacks; Navigate checks the request,
 * claims the transition, applies the edit and changes the main scene. Overlays are held apart in
 * OverlayScenes_ and leave the history alone. Both paths share Transitioning_, which admits one
 * change at a time and blocks input meanwhile, and Resetting_, which stops work that would outlive
 * the application. Init must come before any navigation.
 */
#include "tamsel/engine/scene/scene_manager.h"

#include "base/field_table.h"
#include "base/format.h"
#include "base/logging.h"
#include "base/scope_guard.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/scene/stage.h"
#include "tamsel/di/service_provider.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/base_application.h"
#include "tamsel/engine/scene/scene_loading_progress.h"
#include "tamsel/threading/thread_context.h"

#include "tamsel/util/rect_transform_extensions.h"

namespace Velkor::Tamsel::Engine {
namespace {

constexpr const char* ConcurrentTransition = "Transição entre cenas acontecendo simultaneamente";
/// The most work that a frame may already carry for a screen to open in it: an opening takes up to two thirds of a
/// frame at 30 a second.
constexpr std::chrono::milliseconds OpeningRoom(8);

void ExceptIfNotOnMainThread() {
    if (Threading::ThreadContext::OnMainThread()) return;
    throw InvalidOperationError("Alterações de cena (push, pop, replace) não podem ser feitos fora da main thread.");
}

LoadSceneMode GetLoadSceneModeFromSceneType(SceneType type) {
    return type == SceneType::Overlay ? LoadSceneMode::Additive : LoadSceneMode::Single;
}

Ref<BaseScene> GetActiveSceneController() {
    const Handle<Scene> scene = Stage::Current().ActiveScene();
    Handle<BaseScene> controller;
    for (const Handle<GameObject>& root : scene->Roots()) {
        // The search does not stop at a match: with several controllers on the roots, the last one
        // is used.
        if (const Handle<BaseScene> found = root->GetComponent<BaseScene>()) controller = found;
    }
    if (!controller) throw InvalidOperationError("The scene " + scene->Name + " has no controller on a root object.");
    return controller.Lock();
}

template <class T>
T& Top(std::vector<T>& stack) {
    // Calling back() on an empty vector is undefined, so this case is turned into an error that
    // Navigate can log.
    if (stack.empty()) throw InvalidOperationError("The navigation stack is empty.");
    return stack.back();
}

template <class T>
T TakeTop(std::vector<T>& stack) {
    T top = std::move(Top(stack));
    stack.pop_back();
    return top;
}

// Gives the target named in error texts. The scene to load is read from the top of the stacks
// instead.
Ref<ISceneData> FirstOf(const SceneStack& sceneDatas) {
    return sceneDatas.empty() ? nullptr : sceneDatas.front();
}

// An empty first stack gives null too, and the error text then names no target.
Ref<ISceneData> TopOfFirst(const std::vector<SceneStack>& stacks) {
    return stacks.empty() || stacks.front().empty() ? nullptr : stacks.front().back();
}

}  // namespace

/// A granted transition. If it fails before its end, letting go of this gives the player the screen back.
class SceneManager::Transition {
public:
    // Create this right after TryStartTransitioning has returned true; from then on every exit, by
    // return or by exception, lifts the input block.
    explicit Transition(SceneManager* manager) : End_(Bind(manager, &SceneManager::EndTransitioning)) {}

    void End() { End_.Release(); }

private:
    ScopeGuard End_;
};

FIELD_TABLE(SceneManager, (Component), InputBlocker_, VisibleOverlayTemplate_);

void SceneManager::Init(const Handle<BaseApplication>& application, const Handle<AlertManager>& alertManagerTemplate,
                        const Handle<AlertManager>& mainAlertManager, const Handle<BackManager>& backManager,
                        const Handle<Camera>& mainCamera, const Handle<BaseScene>& ddolScene,
                        Ref<DI::ServiceProvider> serviceProvider) {
    // The provider doubles as the mark that Init has run.
    if (ServiceProvider_) throw InvalidOperationError("SceneManager already initialized");
    SetName("SceneManager");
    ServiceProvider_ = std::move(serviceProvider);
    BaseApplication_ = application;
    BackManager_ = backManager;
    AlertManagerTemplate_ = Instantiate(alertManagerTemplate, this);
    AlertManagerTemplate_->SetName("AlertManagerTemplate");
    MainAlertManager_ = mainAlertManager;
    MainCamera_ = mainCamera;
    DdolScene_ = ddolScene;

    InputBlocker_->SetActive(false);
    InputBlocker_->SetWorldCamera(mainCamera);
    // SetupNewScene reads the application, camera, alert template and provider, so it must follow
    // their assignment. The persistent scene gets no data and is not recorded in MainScene_.
    SetupNewScene(*DdolScene_, SceneType::Scene, nullptr, nullptr);
    Stage::Current().SceneLoaded.Add(Bind(this, &SceneManager::SceneLoaded));
}

void SceneManager::SceneLoaded(const Handle<Scene>& scene) {
    const bool isAlone = Stage::Current().ActiveScene() == scene;
    Log::I(this, Strings::Format("scene: {0}, mode: {1}", scene->Name, isAlone ? "Single" : "Additive"));
}

Task<> SceneManager::StartFirstScene(Ref<ISceneData> sceneData) {
    // The persistent scene finishes its hooks before the first screen begins to load.
    co_await SetupDdolScene();
    // PushStack is needed here because Push appends to an existing stack and fails while there is
    // none. The navigation is not awaited, so this task can end before the screen is visible.
    PushStack(sceneData);
}

Task<> SceneManager::SetupDdolScene() {
    co_await DdolScene_->Load();
    co_await DdolScene_->DidLoad();
    co_await DdolScene_->WillAppear();
    co_await DdolScene_->DidAppear();
}

void SceneManager::OnUpdate() {
    // The handler is set while a scene loads, which limits the reports to that time.
    if (CurrentSceneLoadingHandler_) CurrentSceneLoadingHandler_->OnReportProgress();
}

void SceneManager::Push(const Ref<ISceneData>& sceneData, const Progress& progress) {
    Push(SceneStack{sceneData}, progress);
}

void SceneManager::Push(const SceneStack& sceneDatas, const Progress& progress) {
    // The edit runs inside Navigate once the transition is granted, so a refused request leaves
    // the history as it was. Pushing {B, C} onto [A] gives [A, B, C]: C is loaded, and B waits
    // behind it.
    const auto change = Bind(this, [this, sceneDatas] { Lists::Append(Top(SceneDataStack_), sceneDatas); });
    Navigate({"Push", FirstOf(sceneDatas), change, nullptr, progress});
}

void SceneManager::Pop(const Ref<ISceneDataResult>& result, const Progress& progress) {
    const auto change = Bind(this, [this] {
        SceneStack& stack = Top(SceneDataStack_);
        // Checked before anything is removed, so a refused Pop leaves the stacks intact.
        if (stack.size() <= 1 && SceneDataStack_.size() == 1) throw InvalidOperationError("No screen lies behind.");
        TakeTop(stack);
        // A stack that runs empty goes as well: [[A, B], [C]] becomes [[A, B]], and B is loaded.
        if (stack.empty()) SceneDataStack_.pop_back();
    });
    Navigate({"Pop", nullptr, change, result, progress});
}

void SceneManager::Replace(const Ref<ISceneData>& sceneData, const Progress& progress) {
    Replace(SceneStack{sceneData}, progress);
}

void SceneManager::Replace(const SceneStack& sceneDatas, const Progress& progress) {
    // Only the top entry is exchanged: replacing with {C, D} turns [A, B] into [A, C, D].
    const auto change = Bind(this, [this, sceneDatas] {
        TakeTop(Top(SceneDataStack_));
        Lists::Append(Top(SceneDataStack_), sceneDatas);
    });
    GuardAndNavigate({"Replace", FirstOf(sceneDatas), change, nullptr, progress});
}

void SceneManager::PushStack(const Ref<ISceneData>& sceneData, const Progress& progress) {
    PushStack(std::vector<SceneStack>{{sceneData}}, progress);
}

void SceneManager::PushStack(const std::vector<SceneStack>& stacks, const Progress& progress) {
    // Each inner list becomes a stack of its own. The last one ends up on top, and its last entry
    // is loaded.
    const auto change = Bind(this, [this, stacks] { Lists::Append(SceneDataStack_, stacks); });
    Navigate({"PushStack", TopOfFirst(stacks), change, nullptr, progress});
}

void SceneManager::PopStack(const Ref<ISceneDataResult>& result, const Progress& progress) {
    const auto change = Bind(this, [this] {
        // The whole top stack is dropped, however many screens it holds, and the top of the one
        // below is loaded.
        if (SceneDataStack_.size() <= 1) throw InvalidOperationError("No stack lies behind.");
        SceneDataStack_.pop_back();
    });
    Navigate({"PopStack", nullptr, change, result, progress});
}

void SceneManager::ReplaceStack(const Ref<ISceneData>& sceneData, const Progress& progress) {
    ReplaceStack(std::vector<SceneStack>{{sceneData}}, progress);
}

void SceneManager::ReplaceStack(const std::vector<SceneStack>& stacks, const Progress& progress) {
    const auto change = Bind(this, [this, stacks] {
        TakeTop(SceneDataStack_);
        Lists::Append(SceneDataStack_, stacks);
    });
    GuardAndNavigate({"ReplaceStack", TopOfFirst(stacks), change, nullptr, progress});
}

void SceneManager::GuardAndNavigate(const Request& request) {
    try {
        // Replace and ReplaceStack check here as well, so that their caller receives the
        // exception. Navigate makes the same check for the other calls, but logs the failure
        // instead of passing it on.
        ExceptIfCantChangeScene();
    } catch (const Error& error) {
        const Error wrapped = MakeException(error, request.Target);
        Log::E(this, wrapped, request.Verb);
        throw wrapped;
    }
    Navigate(request);
}

// The request is taken by value because the coroutine runs on after the caller's temporary has
// gone.
Task<> SceneManager::Navigate(Request request) {
    try {
        ExceptIfCantChangeScene();
        // A request that arrives during another transition is dropped here, before its edit
        // touches the stacks.
        if (!TryStartTransitioning()) co_return;
        const auto transition = New<Transition>(this);
        request.ChangeStacks();
        co_await ChangeMainScene(transition, request.Result, request.Receiver);
    } catch (const CancelledError&) {
        // A cancellation passes on without a log entry; other errors are logged and end here.
        throw;
    } catch (const std::exception& error) {
        Log::E(this, MakeException(error, request.Target), request.Verb);
    }
}

void SceneManager::ExceptIfCantChangeScene() const {
    ExceptIfNotOnMainThread();
    if (!CanChangeMainScene()) throw InvalidOperationError("Não pode carregar cena em cima de overlays.");
}

Error SceneManager::MakeException(const std::exception& inner, const Ref<ISceneData>& target) const {
    std::string scenes;
    // The persistent scene has no data. With such a scene in front both names are left out, the
    // target's too.
    if (const Handle<BaseScene> front = GetSceneBehind(); front && front->GetSceneData()) {
        scenes = "cena atual " + front->GetSceneData()->SceneName();
        if (target) scenes += ", cena destino, " + target->SceneName();
    }
    const ErrorDetails details = Describe(inner);
    return Error(Strings::Format("Excecão ao trocar de cena, {0}: {1}", scenes,
                                 details.TypeName + ": " + details.Message + "\n" + details.StackTrace));
}

void SceneManager::ThrowWrongOverlay(const BaseScene& overlay, const std::type_info& requested) {
    throw InvalidOperationError("Tipo da cena do overlay aberto não é a mesma do requisitado.Atual: " +
                                overlay.TypeName() + ", requisitado: " + ShortNameOf(requested));
}

// Claims the single transition slot. A caller that gets true must see that EndTransitioning runs,
// which holding a Transition takes care of.
bool SceneManager::TryStartTransitioning() {
    // A scene loaded after the bootstrap scene would belong to an application that is gone.
    if (Resetting_) throw CancelledError();
    if (Transitioning_) {
        Log::I(this, ConcurrentTransition);
        return false;
    }
    Transitioning_ = true;
    InputBlocker_->SetActive(true);
    return true;
}

void SceneManager::EndTransitioning() {
    Transitioning_ = false;
    // The guard can run late, when the blocker has already been destroyed.
    if (InputBlocker_) InputBlocker_->SetActive(false);
}

Task<> SceneManager::ChangeMainScene(Ref<Transition> transition, Ref<ISceneDataResult> result, Progress progress) {
    // The edit has been applied by now, so this is the screen to show; an empty history throws
    // before the old screen is left.
    const Ref<ISceneData> next = Top(Top(SceneDataStack_));
    // This runs the leave hooks. The old scene is not unloaded by a call of its own, as an overlay
    // is, because the next one loads in Single mode.
    if (MainScene_) co_await UnloadScene(MainScene_.Lock());
    const Ref<BaseScene> scene = co_await LoadScene(SceneType::Scene, next, result, progress);
    scene->GetCanvas()->SetPlaneDistance(CanvasPlaneDistance);
    co_await ShowScene(transition, scene);
}

Task<Ref<BaseScene>> SceneManager::LoadScene(SceneType type, Ref<ISceneData> sceneData, Ref<ISceneDataResult> result,
                                             Progress progress) {
    // The old screen's leave hooks may have waited through a reset since the transition was
    // granted.
    if (Resetting_) throw CancelledError();
    const Ref<SceneLoad> load = Stage::Current().LoadScene(sceneData->SceneName(), GetLoadSceneModeFromSceneType(type));
    // Answers that came meanwhile may have filled the frame in which the screen would open.
    load->WaitsForRoom = OpeningRoom;
    CurrentSceneLoadingHandler_ = progress;
    // The guard clears the handler even when the load throws, so OnUpdate does not go on reporting
    // a load that has ended.
    ScopeGuard reporting(Bind(this, [this] { CurrentSceneLoadingHandler_ = nullptr; }));
    // Done before the first wait, since SceneLoadingProgress reads the operation as soon as
    // OnUpdate reports.
    if (progress) progress->SetAsyncOperation(load);
    const Handle<Scene> loaded = co_await load->Finished();
    reporting.Release();
    // A reset during the load means that the application this scene would be set up for is going
    // away.
    if (Resetting_) throw CancelledError();

    // Must come first: GetActiveSceneController searches the active scene.
    Stage::Current().SetActiveScene(loaded);
    const Ref<BaseScene> scene = GetActiveSceneController();
    UpdateSceneStack(type, scene);
    SetupNewScene(*scene, type, sceneData, result);
    co_return scene;
}

void SceneManager::SetupNewScene(BaseScene& scene, SceneType type, Ref<ISceneData> sceneData,
                                 Ref<ISceneDataResult> result) {
    // Each scene gets an alert manager and a service scope of its own.
    scene.Setup({type, BaseApplication_, std::move(sceneData), std::move(result), MainCamera_, CreateAlertManager(),
                 ServiceProvider_->CreateScope()});
}

void SceneManager::UpdateSceneStack(SceneType type, const Ref<BaseScene>& scene) {
    if (type == SceneType::Overlay) {
        // Overlays are kept in the order of opening, so the back of the list is the one in front.
        OverlayScenes_.emplace_back(scene);
    } else {
        MainScene_ = scene;
    }
}

// The scene behind an overlay reserves the sorting orders that its own canvases need; popping the overlay gives back
// what the same scene asked for.
void SceneManager::IncreaseSortingOrder(const BaseScene& behind) {
    // Starting at 0, with a main scene that asks for 1 and a first overlay that asks for 3, the
    // first overlay is drawn at 1 and a second at 4. Closing the second takes off 3 and returns to
    // 1.
    CurrentSortingOrder_ += behind.SortingOrderRequiredSpace();
}

void SceneManager::DecreaseSortingOrder(const BaseScene& behind) {
    // This balances only if the scene reports the same space as when the overlay was opened.
    CurrentSortingOrder_ -= behind.SortingOrderRequiredSpace();
}

Handle<AlertManager> SceneManager::CreateAlertManager() const {
    const Handle<AlertManager> alertManager = Instantiate(AlertManagerTemplate_);
    alertManager->Init(BackManager_, MainCamera_, *MainAlertManager_);
    return alertManager;
}

Task<> SceneManager::ShowScene(Ref<Transition> transition, Ref<BaseScene> scene) {
    // A hook may outlast the application, or a DidAppear its own scene.
    const auto throwIfReset = [this] { DestroyToken().ThrowIfCancellationRequested(); };
    co_await BaseApplication_->SceneWillLoad(scene);
    co_await scene->Load();
    throwIfReset();
    co_await scene->DidLoad();
    throwIfReset();
    co_await BaseApplication_->SceneWillAppear(scene);
    co_await scene->WillAppear();
    throwIfReset();

    // Input returns and another transition may begin from here on, so a long DidAppear does not
    // hold up navigation.
    transition->End();
    // Registered after WillAppear, so that a back click does not reach a screen that is still
    // being prepared.
    BackManager_->Register(scene);
    co_await scene->DidAppear();
    throwIfReset();
    co_await BaseApplication_->SceneDidAppear(scene);
}

Task<> SceneManager::UnloadScene(Ref<BaseScene> scene) {
    // The strong reference keeps the application alive across the hooks, for the last call below.
    const Ref<BaseApplication> application = BaseApplication_.Lock();
    // Taken off first, so that a back click during the leave hooks does not reach the closing
    // screen.
    BackManager_->Unregister(scene);
    co_await application->SceneWillDisappear(scene);
    co_await scene->WillDisappear();
    co_await scene->DidDisappear();
    co_await application->SceneDidDisappear(scene);
}

Task<Ref<BaseScene>> SceneManager::LoadOverlay(Ref<ISceneData> sceneData, bool withVisibleOverlay, Progress progress) {
    // The caller expects an overlay in return, so a busy manager throws here where Navigate would
    // drop the request.
    if (!TryStartTransitioning()) throw InvalidOperationError(ConcurrentTransition);
    const auto transition = New<Transition>(this);
    // Read before LoadScene adds the new overlay to OverlayScenes_, as the lines below need the
    // scene underneath it.
    const Handle<BaseScene> behind = GetSceneBehind();
    BackManager_->Unregister(behind);

    // If the load fails, the scene behind gets the back button again.
    ScopeGuard backToBehind(Bind(BackManager_, [this, behind] { BackManager_->Register(behind); }));
    const Ref<BaseScene> overlay = co_await LoadScene(SceneType::Overlay, sceneData, nullptr, progress);
    // The load has succeeded and ShowScene will register the overlay, so the guard's action is
    // discarded instead of run.
    backToBehind.Dismiss();

    // Only an overlay that has loaded takes its place in the sorting orders.
    IncreaseSortingOrder(*behind);
    overlay->GetCanvas()->SetSortingOrder(CurrentSortingOrder_);
    AddInputBlockerToActiveOverlay(*overlay, withVisibleOverlay);
    co_await ShowScene(transition, overlay);
    // The transition ended within ShowScene, before the overlay's DidAppear, so the scene behind
    // may have gone since.
    if (behind) co_await behind->OnOverlayEnter();
    co_return overlay;
}

Task<Ref<BaseScene>> SceneManager::LoadOverlay(Handle<BaseScene> opener, Ref<ISceneData> sceneData,
                                               bool withVisibleOverlay, Progress progress) {
    if (Transitioning_) {
        // Refusing would lose the request: the opener has already given up whatever would make it again.
        Log::I(this, ConcurrentTransition);
        // A vanished opener also counts as due, or the wait would have no end. The loop tests
        // again after each wait because another waiter may have claimed the transition first.
        const auto isDue = [this, opener] { return !opener || (!Transitioning_ && FrontScene() == opener); };
        while (!isDue()) co_await WaitUntil(isDue);
        if (!opener) throw CancelledError();
    }
    // There has been no wait since the last test, so the other overload finds no transition
    // running.
    co_return co_await LoadOverlay(std::move(sceneData), withVisibleOverlay, std::move(progress));
}

void SceneManager::AddInputBlockerToActiveOverlay(BaseScene& overlay, bool withVisibleOverlay) const {
    const Handle<GameObject> blocker = GameObject::Create("OverlayInputBlocker", overlay.GetCanvas());
    blocker->AddComponent<HitArea>();
    Util::RectTransformExtensions::ScaleToFitParent(*blocker->GetTransform(), 0, 0);
    if (withVisibleOverlay) {
        const Handle<GameObject> backdrop = Instantiate(VisibleOverlayTemplate_, overlay.GetCanvas());
        backdrop->SetAsFirstSibling();
        overlay.SetCanvasBackgroundObject(backdrop);
    }
    // Moved to the front last, which gives the order blocker, backdrop, content under the
    // overlay's canvas.
    blocker->SetAsFirstSibling();
}

void SceneManager::ExceptIfCantPopOverlay() const {
    try {
        ExceptIfNotOnMainThread();
    } catch (const Error& error) {
        // The error is wrapped to add the name of the current scene; closing has no target to
        // name.
        throw MakeException(error, nullptr);
    }
}

void SceneManager::PopOverlay(const Ref<ISceneDataResult>& result) {
    ExceptIfCantPopOverlay();
    // The task is not awaited: the caller gets the thread error above, but not the end of the
    // closing.
    PopOverlayAsync(result);
}

Task<> SceneManager::PopOverlayAsync(Ref<ISceneDataResult> result) {
    return UnloadOverlay(std::move(result));
}

void SceneManager::PopOverlay(const Handle<BaseScene>& overlay, const Ref<ISceneDataResult>& result) {
    ExceptIfCantPopOverlay();
    UnloadOverlay(overlay, result);
}

Task<> SceneManager::UnloadOverlay(Ref<ISceneDataResult> result) {
    // A close that names no overlay is dropped during a transition, since it could otherwise hit
    // whichever overlay is on top later. The overload that names one waits.
    if (!TryStartTransitioning()) co_return;
    co_await UnloadTopOverlay(New<Transition>(this), std::move(result));
}

Task<> SceneManager::UnloadOverlay(Handle<BaseScene> overlay, Ref<ISceneDataResult> result) {
    // Dropping this close would leave the overlay open for good, since nothing is left on it that could close it.
    const auto isDue = [this, overlay] {
        // With overlay B open above A, closing A waits until B has gone. If A itself goes
        // meanwhile, the wait ends and nothing is left to do.
        return !IsOpenOverlay(overlay) || (!Transitioning_ && FrontScene() == overlay);
    };
    if (Transitioning_) Log::I(this, ConcurrentTransition);
    while (!isDue()) co_await WaitUntil(isDue);
    if (!IsOpenOverlay(overlay)) co_return;  // Another close took it, or the application is being reset.
    // The result needs no check, because isDue has just found no transition running.
    TryStartTransitioning();
    co_await UnloadTopOverlay(New<Transition>(this), std::move(result));
}

Task<> SceneManager::UnloadTopOverlay(Ref<Transition> transition, Ref<ISceneDataResult> result) {
    // Taken off before GetSceneBehind is asked, so that it finds the scene underneath. The strong
    // reference keeps the overlay usable through its leave hooks.
    const Ref<BaseScene> overlay = TakeTop(OverlayScenes_).Lock();
    const Handle<BaseScene> behind = GetSceneBehind();
    DecreaseSortingOrder(*behind);

    // The overlay is off the stack already, so it has to go even when one of its leave hooks fails.
    try {
        co_await UnloadScene(overlay);
    } catch (const std::exception& error) {
        Log::E(this, error);
    }
    // A reset loads the bootstrap scene, so this close must not touch the stage any more. The
    // transition still ends when its last reference goes.
    if (Resetting_) co_return;
    co_await Stage::Current().UnloadScene(overlay->GetScene());
    // Unloading waits as well, so a reset may have begun in the meantime.
    if (Resetting_) co_return;

    // Ended before OnOverlayExit is called, so that this hook can navigate or open another
    // overlay.
    transition->End();
    // LoadScene made the overlay's scene active, so the one behind has to be set again.
    Stage::Current().SetActiveScene(behind->GetScene());
    BackManager_->Register(behind);
    co_await behind->FireOnOverlayExit(result);
}

std::vector<Handle<BaseScene>> SceneManager::LoadedScenes() const {
    std::vector<Handle<BaseScene>> scenes{DdolScene_, MainScene_};
    // Overlays follow from the newest to the oldest.
    scenes.insert(scenes.end(), OverlayScenes_.rbegin(), OverlayScenes_.rend());
    std::erase(scenes, nullptr);
    return scenes;
}

Task<> SceneManager::TellLoadedScenes(Task<> (BaseScene::*hook)()) const {
    // Until there is a main scene nobody is told, not even the persistent scene.
    if (!MainScene_) return CompletedTask();
    // The hooks are all started and then awaited together, so one scene does not wait for
    // another's. Calling through the member pointer still reaches a subclass's override.
    return WhenAll(Lists::Select(LoadedScenes(), [hook](const Handle<BaseScene>& scene) { return (*scene.*hook)(); }));
}

Task<> SceneManager::DidPause() {
    return TellLoadedScenes(&BaseScene::DidPause);
}

Task<> SceneManager::DidResume() {
    return TellLoadedScenes(&BaseScene::DidResume);
}

Task<> SceneManager::ResetApp() {
    // Set before anything else, so that loads and closes that resume from a wait stop at their
    // next check.
    Resetting_ = true;
    // Closes that still wait find their overlay no longer open, and end.
    OverlayScenes_.clear();
    if (MainScene_) {
        // The camera goes with the screen, which stays in view until the boot has loaded anew. It lies among the roots
        // of the screen's scene, not in the screen, whose canvas follows the camera: inside, each fit would move it.
        MainCamera_->SetParent(MainScene_, true);
        // The step through the parent carries the camera into the screen's scene; clearing the
        // parent then leaves it there as a root.
        MainCamera_->SetParent(nullptr, true);
    }
    // The binding must name the same object and method as the one added in Init, or it would not
    // match.
    Stage::Current().SceneLoaded.Remove(Bind(this, &SceneManager::SceneLoaded));
    return Stage::Current().LoadScene("Bootstrapper")->Finished();
}

}  // namespace Velkor::Tamsel::Engine
