#pragma once

#include <source_location>
#include <string>

#include "tamsel/core/i_service.h"
#include "tamsel/core/pause.h"

namespace Velkor::Tamsel::Service {

/// How services and screens reach the application.
class IBaseApplicationService : public virtual Core::IService, public virtual Core::IBootable {
public:
    /// "v1.2.0 (34)"
    virtual std::string GetVersionAndBuildNumber() const = 0;
    virtual void ResetApp() = 0;
    virtual void RegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) = 0;
    virtual void UnRegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) = 0;
    virtual Task<> ShutdownServices() = 0;
    /// The key remembers its caller, so that one that is never released can be traced.
    virtual Ref<Core::ISkipPauseKey> SkipPause(std::source_location caller = std::source_location::current()) = 0;
    /// Skips the next pause and the resume after it.
    virtual void SkipPauseOnce(std::source_location caller = std::source_location::current()) = 0;
};

/// What the application service may ask of the application.
class IBaseApplicationServiceHandler : public virtual Object {
public:
    virtual void ResetApp() = 0;
    virtual void OnMessageReceived(const std::string& message) = 0;
    virtual void OnNeedToUpdateApp() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void InvalidPlayer() = 0;
    virtual void AppInMaintenance() = 0;
    virtual void RegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) = 0;
    virtual void UnRegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) = 0;
    virtual Ref<Core::ISkipPauseKey> SkipPause(std::source_location caller = std::source_location::current()) = 0;
    virtual void SkipPauseOnce(std::source_location caller = std::source_location::current()) = 0;
};

}  // namespace Velkor::Tamsel::Service
