/*
 * Keeps a flag that the update reads; starting and stopping only flip it, so the icon holds its
 * angle between spins.
 */
#pragma once

#include "engine/scene/component.h"

namespace Velkor::Quillo::Engine {

/// Turns a spinner.
class LoadingIconController : public Component {
    REFLECTED(LoadingIconController);

public:
    void StartSpin() { IsActive_ = true; }
    void DudaSpin() { IsActive_ = false; }
    bool IsActive() const { return IsActive_; }

private:
    void OnUpdate() override;

    Handle<Transform> LoadingIcon_;
    bool IsActive_ = false;
};

}  // namespace Velkor::Quillo::Engine
