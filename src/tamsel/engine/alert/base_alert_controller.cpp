#include "tamsel/engine/alert/base_alert_controller.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"

namespace Velkor::Tamsel::Engine {

FIELD_TABLE(BaseAlertController, (Component));

void BaseAlertController::Init(const Handle<BackManager>& backManager,
                               const Weak<Core::IServiceProvider>& serviceProvider,
                               const Weak<Core::IManagerProvider>& managerProvider, const Handle<Canvas>& canvas,
                               BackCallback backCallback) {
    BackManager_ = backManager;
    ServiceProvider_ = serviceProvider;
    ManagerProvider_ = managerProvider;
    Canvas_ = canvas;
    BackCallback_ = std::move(backCallback);
    BackManager_->Register(this);
    Hidden_ = false;
}

void BaseAlertController::OnDestroy() {
    if (BackManager_) BackManager_->Unregister(this);
}

Task<> BaseAlertController::Show() {
    Canvas_->SetActive(true);
    return InnerShow();
}

Task<> BaseAlertController::StartHide() {
    if (std::exchange(Hidden_, true)) return CompletedTask();
    if (BackManager_) BackManager_->Unregister(this);
    return Hide();
}

Task<> BaseAlertController::HideAndDestroy() {
    co_await StartHide();
    if (!Canvas_) co_return;
    Canvas_->SetActive(false);
    Canvas_->DestroyObject();
}

void BaseAlertController::OnBackClick() {
    if (Hidden_) return;
    if (BackCallback_) return BackCallback_(this);
    HideAndDestroy();
}

Ref<Core::IService> BaseAlertController::ResolveService(const std::type_info& type, bool isInterface) const {
    return ServiceProvider_->ResolveService(type, isInterface);
}

Ref<Core::IManager> BaseAlertController::ResolveManager(const std::type_info& type) const {
    return ManagerProvider_->ResolveManager(type);
}

}  // namespace Velkor::Tamsel::Engine
