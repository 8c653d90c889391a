#pragma once

#include "engine/scene/component.h"
#include "tamsel/core/i_manager.h"
#include "tamsel/core/i_service.h"
#include "tamsel/engine/back_manager.h"

namespace Velkor {
class Canvas;
}

namespace Velkor::Tamsel::Engine {

/// A modal dialog on a canvas of its own. It hears the back button from its creation until it starts to hide.
class BaseAlertController : public Component,
                            public virtual IBackListener,
                            public virtual Core::IServiceProvider,
                            public virtual Core::IManagerProvider {
    REFLECTED(BaseAlertController);

public:
    /// Decides what the back button does, in place of closing the alert.
    using BackCallback = Action<Handle<BaseAlertController>>;

    void Init(const Handle<BackManager>& backManager, const Weak<Core::IServiceProvider>& serviceProvider,
              const Weak<Core::IManagerProvider>& managerProvider, const Handle<Canvas>& canvas,
              BackCallback backCallback);

    Task<> Show();
    /// Does nothing the second time.
    Task<> StartHide();
    Task<> HideAndDestroy();
    bool Hidden() const { return Hidden_; }
    Handle<Canvas> GetCanvas() const { return Canvas_; }

    void OnBackClick() override;
    Ref<Core::IService> ResolveService(const std::type_info& type, bool isInterface) const override;
    Ref<Core::IManager> ResolveManager(const std::type_info& type) const override;

protected:
    /// The alert's own animations.
    virtual Task<> InnerShow() = 0;
    virtual Task<> Hide() = 0;

    void OnDestroy() override;

private:
    BackCallback BackCallback_;
    Weak<Core::IManagerProvider> ManagerProvider_;
    Weak<Core::IServiceProvider> ServiceProvider_;
    Handle<BackManager> BackManager_;
    bool Hidden_ = false;
    Handle<Canvas> Canvas_;
};

}  // namespace Velkor::Tamsel::Engine
