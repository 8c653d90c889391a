#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/enum.h"

namespace Velkor::Platform {

NAMED_ENUM(ConsentStatus, Unknown = 0, NotRequired, Required, Obtained);
NAMED_ENUM(PrivacyOptionsRequirementStatus, Unknown = 0, NotRequired, Required);

struct ConsentFormError {
    int ErrorCode = 0;
    std::string Message;
};

struct ConsentDebugSettings {
    /// The test devices are taken to be in the European Economic Area.
    bool InsideEea = false;
    std::vector<std::string> TestDeviceIds;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> DebugSettings;
};

/// The service that shows the IAB's standard consent form and keeps the answers. Callbacks come on the main thread.
class IConsentForm : public virtual Object {
public:
    using Completion = Action<std::optional<ConsentFormError>>;

    /// Finds out whether this player has to be asked.
    virtual void Update(const ConsentRequestParameters& parameters, Completion onComplete) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void Load(Completion onComplete) = 0;
    virtual void LoadAndShowIfRequired(Completion onDismissed) = 0;
    virtual void ShowPrivacyOptions(Completion onDismissed) = 0;

    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;
    /// The text of a JSON object that holds the stored answers under the standard's keys. May throw.
    virtual std::string GetIabTcfPreferences() const = 0;
    virtual void Reset() = 0;
};

}  // namespace Velkor::Platform
