#pragma once

#include "base/callback.h"
#include "driver/options.h"

namespace Velkor::Drive {

/// Puts the game on the driver's stage, with the server around it; the phone is already there. A host is made before
/// the first command and outlives restarts, so commands can set it up before the game starts.
class IHost : public virtual Object {
public:
    /// Boots the game on the new stage.
    virtual void StartGame() = 0;
    /// True until the game's first scene has loaded, which may take a few frames.
    virtual bool IsStarting() const = 0;
    /// True while the server holds a call back until the clock has moved on.
    virtual bool IsWithholdingAnswers() const = 0;
};

using HostFactory = Callback<Ref<IHost>(const Options&)>;

/// Stands beside the host's class: `const bool Registered = RegisterHost(...);`
bool RegisterHost(HostFactory factory);
/// Null when the program has none.
Ref<IHost> MakeHost(const Options& options);

}  // namespace Velkor::Drive
