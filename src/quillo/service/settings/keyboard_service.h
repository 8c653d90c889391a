/*
 * Declares the keyboard service, whose height lives in a single stored document.
 * LoadOrCreateSettings has to run before the height is read or updated, since both dereference
 * that document.
 */
#pragma once

#include "quillo/service/game_service.h"
#include "quillo/service/settings/i_keyboard_service.h"

namespace Velkor::Quillo::Domain {
class KeyboardConfig;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Keeps the keyboard's height in the store.
class KeyboardService : public GameService, public virtual IKeyboardService {
public:
    using GameService::GameService;

    float KeyboardScreenHeight() const override;
    void LoadOrCreateSettings() override;
    void UpdateKeyboardScreenHeightIfNecessary(float height) override;

private:
    Ref<Domain::KeyboardConfig> KeyboardConfig_;
};

}  // namespace Velkor::Quillo::Service
