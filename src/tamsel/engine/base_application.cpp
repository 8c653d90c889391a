#include "tamsel/engine/base_application.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/logging.h"
#include "base/rounding.h"
#include "engine/input/event_system.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "platform/i_url_opener.h"
#include "platform/platform.h"
#include "tamsel/engine/scene/scene_manager.h"
#include "tamsel/threading/thread_context.h"

namespace Velkor::Tamsel::Engine {
namespace {

struct CurrentApplication : Object {
    Handle<BaseApplication> Application;
};

}  // namespace

/// Releases itself, with a complaint, when its last holder forgets it.
class BaseApplication::SkipPauseKey : public Core::ISkipPauseKey {
public:
    SkipPauseKey(BaseApplication* application, std::source_location caller)
        : Application_(application), Caller_(caller) {
        ++Application_->LiveSkipPauseKeys_;
    }

    ~SkipPauseKey() override {
        if (Unskipped_ || !Application_) return;
        Log::I(this, Strings::Format("O método '{0}' no arquivo:linha '{1}:{2}' "
                                     "registrou um SkipPause, mas não chamou Unskip",
                                     Caller_.function_name(), Caller_.file_name(), Caller_.line()));
        SkipPauseKey::Unskip();
    }

    void Unskip() override {
        if (!std::exchange(Unskipped_, true) && Application_) --Application_->LiveSkipPauseKeys_;
    }

private:
    Handle<BaseApplication> Application_;
    std::source_location Caller_;
    bool Unskipped_ = false;
};

Handle<BaseApplication> BaseApplication::Instance() {
    return Stage::Current().System<CurrentApplication>().Application;
}

void BaseApplication::OnCreate() {
    Destroy(std::exchange(Stage::Current().System<CurrentApplication>().Application, this));
    MakePersistent();
    SetName(ApplicationObjectName);
    InitialSkipPauseKey_ = SkipPause();
}

void BaseApplication::OnDestroy() {
    if (!ResettingApp_ && AllServicesRegistered_) Shutdown();
    // Persistent objects and managers may hold on to the application.
    PersistentObjects_.Clear();
    Managers_.Clear();
}

void BaseApplication::Init(const CultureHandler& cultureHandler) {
    CultureHandler_ = cultureHandler;
    CultureHandler_.UseInvariantCulture(UseInvariantCulture());
    AllServicesRegistered_ = false;
    EventSystem::Current().PixelDragThreshold = std::max(
        EventSystemMinPixelDragThreshold, TruncateToInt(Screen::Current().Dpi() * EventSystemThresholdInInches));
}

Task<> BaseApplication::StartApp(Ref<ISceneData> sceneData) {
    SetupBoot();
    GetManager<BackManager>()->Register(this);
    InitialSkipPauseKey_->Unskip();
    return GetManager<SceneManager>()->StartFirstScene(std::move(sceneData));
}

void BaseApplication::AddService(const std::type_info& type, const Ref<Core::IService>& service, bool implementsType) {
    if (AllServicesRegistered_) throw InvalidOperationError("Janela de registro de serviços finalizada.");
    if (!implementsType) {
        const Core::IService& refused = *service;
        throw InvalidOperationError("Cant register service " + FullNameOf(typeid(refused)) + " for interface " +
                                    FullNameOf(type));
    }
    Services_.Add(type, service);
    if (service.Is<Core::IBootable>()) Bootables_.Add(type, service);
}

void BaseApplication::AddManager(const std::type_info& type, const Ref<Core::IManager>& manager) {
    Managers_.Add(type, manager);
    if (manager.Is<Core::IBootable>()) Bootables_.Add(type, manager);
}

Ref<Core::IService> BaseApplication::ResolveService(const std::type_info& type, bool isInterface) const {
    if (!AllServicesRegistered_) throw InvalidOperationError("Os serviços não estão disponíveis antes do boot.");
    if (const Ref<Object> service = Services_.Find(type)) return service.Cast<Core::IService>();
    throw KeyNotFoundError("O serviço '" + FullNameOf(type) +
                           (isInterface ? "' não foi registrado." : "' não é uma interface."));
}

Ref<Core::IManager> BaseApplication::ResolveManager(const std::type_info& type) const {
    // Whoever still asks after a reset belongs to the run that has ended.
    if (IsDestroyed()) throw CancelledError();
    return Managers_.At(type).Cast<Core::IManager>();
}

std::string BaseApplication::LastTemplateArgumentName(std::string_view signature) {
    signature = signature.substr(0, signature.rfind(']'));
    return std::string(signature.substr(signature.rfind(':') + 1));
}

Task<> BaseApplication::StartBootLaunch(Handle<IBootListener> bootListener) {
    return StartBoot(LaunchBootables_, bootListener, BootState::Launch);
}

Task<> BaseApplication::StartBootPreConsent(Handle<IBootListener> bootListener) {
    return StartBoot(PreConsentBootables_, bootListener, BootState::PreConsent);
}

Task<> BaseApplication::StartBootPosConsent(Handle<IBootListener> bootListener) {
    return StartBoot(PosConsentBootables_, bootListener, BootState::PosConsent);
}

Task<> BaseApplication::StartBoot(std::vector<BootObject> steps, Handle<IBootListener> listener, BootState state) {
    for (auto step = steps.begin(); step != steps.end();) {
        // A reset that has begun shuts the services down under the steps that are left.
        if (ResettingApp_) throw CancelledError();
        const bool success = co_await BootStep(*step, listener, state);
        if (IsDestroyed()) co_return;
        if (success) ++step;
    }
}

Task<bool> BaseApplication::BootStep(BootObject step, Handle<IBootListener> listener, BootState state) {
    Log::I(this, "Booting '" + step.Name + "' method '" + step.Method + "'...");
    co_await listener->OnBootableStarted(step, state);

    Core::CallbackResponse<> response(true, nullptr);
    if (step.WithResponse()) {
        response = co_await step.BootWithResponse();
    } else {
        co_await step.Boot();
    }
    // A reset during the step takes the listener's scene with it.
    if (!listener) throw CancelledError();

    co_await listener->OnBootableCompleted(step, state, response.Ok);
    if (response.Ok) co_return true;
    Log::I(this, step.Name + " couldn't boot, response not ok");
    co_await OnBootError(response, state);
    co_return false;
}

void BaseApplication::OpenUrl(const std::string& url) {
    SkipPauseOnce();
    Platform::Get<Platform::IUrlOpener>()->OpenUrl(url);
}

void BaseApplication::RegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) {
    if (Lists::Contains(PauseListeners_, pauseListener)) {
        throw InvalidOperationError("Registrando pause listener já registrado");
    }
    PauseListeners_.emplace_back(pauseListener);
}

void BaseApplication::UnRegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) {
    // A reset has already dropped every listener.
    if (!Lists::Remove(PauseListeners_, pauseListener) && !ResettingApp_) {
        throw InvalidOperationError("Desregistrando pause listener não registrado");
    }
}

Ref<Core::ISkipPauseKey> BaseApplication::SkipPause(std::source_location caller) {
    return New<SkipPauseKey>(this, caller);
}

void BaseApplication::SkipPauseOnce(std::source_location caller) {
    SkipOnceKeys_.push_back(SkipPause(caller));
}

void BaseApplication::OnAppPause(bool paused) {
    Log::I(this, std::string(paused ? "Pausing" : "Resuming") + " absoluteUrl: ''");
    PassOnPause(paused);
}

Task<> BaseApplication::PassOnPause(bool paused) {
    if (LiveSkipPauseKeys_ == 0) {
        std::vector<Task<>> tasks{paused ? DidPause() : DidResume()};
        for (const Weak<Core::IPauseListener>& listener : std::vector(PauseListeners_)) {
            if (listener) tasks.push_back(paused ? listener->DidPause() : listener->DidResume());
        }
        tasks.push_back(paused ? SceneManager_->DidPause() : SceneManager_->DidResume());
        co_await WhenAll(std::move(tasks));
    }
    if (paused) co_return;
    for (const Ref<Core::ISkipPauseKey>& key : std::exchange(SkipOnceKeys_, {})) key->Unskip();
}

void BaseApplication::ResetApp() {
    if (!Threading::ThreadContext::OnMainThread()) {
        const InvalidOperationError error("Reset app não podem ser realizado fora da main thread.");
        Log::E(this, error);
        throw error;
    }
    // Several answers may each ask for a reset; a second boot would tear the first one down half-way.
    if (!std::exchange(ResettingApp_, true)) Reset();
}

Task<> BaseApplication::Reset() {
    PauseListeners_.clear();
    co_await NextFrame();  // The caller finishes with its services still up.
    co_await Shutdown();
    CultureHandler_.RestoreOriginalCulture();
    co_await SceneManager_->ResetApp();
    if (!IsDestroyed()) DestroyObjectNow();
}

Task<> BaseApplication::Shutdown() {
    co_await GetService<Service::IBaseApplicationService>()->ShutdownServices();
    co_await WillDestroyApp();
}

Task<> BaseApplication::SceneWillLoad(Handle<BaseScene>) {
    return CompletedTask();
}
Task<> BaseApplication::SceneWillAppear(Handle<BaseScene>) {
    return CompletedTask();
}
Task<> BaseApplication::SceneDidAppear(Handle<BaseScene>) {
    return CompletedTask();
}
Task<> BaseApplication::SceneWillDisappear(Handle<BaseScene>) {
    return CompletedTask();
}
Task<> BaseApplication::SceneDidDisappear(Handle<BaseScene>) {
    return CompletedTask();
}

}  // namespace Velkor::Tamsel::Engine
