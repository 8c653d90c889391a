#pragma once

#include "quillo/engine/alert/quillo_base_alert_controller.h"

// The alerts that have one thing to say and one button.
namespace Velkor::Quillo::Engine {

/// The server is down for maintenance. It stays until the game is closed.
class MaintenanceAlertController : public QuilloBaseAlertController {
    REFLECTED(MaintenanceAlertController);

protected:
    Task<> InnerShow() override;

private:
    Handle<MainButtonController> SecondaryButton_;
};

/// The server wants a newer version. It stays until the game is closed.
class ForceUpdateAlertController : public QuilloBaseAlertController {
    REFLECTED(ForceUpdateAlertController);

protected:
    Task<> InnerShow() override;

private:
    Handle<MainButtonController> StoreLink_;
};

/// A search found nobody.
class PlayerNotFoundAlertController : public QuilloBaseAlertController {
    REFLECTED(PlayerNotFoundAlertController);

public:
    /// `onContinue` runs however the alert is closed.
    Task<> Show(Action<> onContinue);

private:
    Handle<MainButtonController> OkButton_;
};

}  // namespace Velkor::Quillo::Engine
