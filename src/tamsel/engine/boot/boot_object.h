#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "base/callback.h"
#include "base/enum.h"
#include "base/task.h"
#include "tamsel/core/callback_response.h"

namespace Velkor::Tamsel::Engine {

NAMED_ENUM(BootState, Unknown = 0, Launch = 1, PreConsent = 2, PosConsent = 3);

/// One boot step: a method of a service or manager, in one of three forms.
class BootObject {
public:
    using ResponseFunc = Callback<Task<Core::CallbackResponse<>>()>;

    /// A step without work, which one of the three fields below then gets. `bootable` must be an IBootable.
    BootObject(const Object& bootable, std::string method);

    bool WithResponse() const { return static_cast<bool>(BootAsyncFuncWithResponse); }
    Task<> Boot() const;
    Task<Core::CallbackResponse<>> BootWithResponse() const;

    /// The short name of the bootable's class.
    std::string Name;
    std::string Method;

    /// Runs to its end when the step starts.
    Action<> BootAction;
    /// Is waited for.
    Callback<Task<>()> BootAsyncFunc;
    /// Is waited for, and run again until its response is ok.
    ResponseFunc BootAsyncFuncWithResponse;
};

using IBootObject = BootObject;

/// Watches a boot phase, which waits for it.
class IBootListener : public virtual Object {
public:
    virtual Task<> OnBootableStarted(BootObject bootObject, BootState bootState) = 0;
    virtual Task<> OnBootableCompleted(BootObject bootObject, BootState bootState, bool success) = 0;
};

}  // namespace Velkor::Tamsel::Engine
