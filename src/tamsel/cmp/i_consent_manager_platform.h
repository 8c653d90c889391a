#pragma once

#include "base/task.h"
#include "tamsel/cmp/consent_responses.h"
#include "tamsel/jalvo/json.h"

namespace Velkor::Tamsel::Cmp {

/// The platform's consent form, as operations that can be awaited. Its errors come back as failed responses.
class IConsentManagerPlatform : public virtual Object {
public:
    /// The stored answers under the IAB's keys, as an object, from when they were last read.
    virtual const Jalvo::Json& IabTcfData() const = 0;

    virtual Task<ConsentManagerPlatformResponse<>> Init() = 0;
    virtual Task<ConsentManagerPlatformResponse<ShowConsentFormResult>> ShowConsentFormIfRequired() = 0;
    /// The player must be given a way to change the answers.
    virtual bool PrivacyOptionsRequired() const = 0;
    virtual Task<ConsentManagerPlatformResponse<ShowPrivacyOptionsFormResult>> ShowPrivacyOptionsForm() = 0;
    /// Forgets the answers.
    virtual void Reset() = 0;

    // These two do nothing unless the debug tools are switched on.
    virtual void OpenDebugScene() = 0;
    virtual void SetDebugSettings(bool forceEea) = 0;
};

}  // namespace Velkor::Tamsel::Cmp
