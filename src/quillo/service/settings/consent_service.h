/*
 * Declares the consent service, which pairs the loaded settings with the Awaiter that loads them.
 * Callers that need the settings wait on WaitForGetConsentCallCompletion before they read Consent.
 */
#pragma once

#include "quillo/service/awaiter.h"
#include "quillo/service/game_service.h"
#include "quillo/service/settings/i_consent_service.h"

namespace Velkor::Quillo::Service {

/// Holds the consent settings of this run.
class ConsentService : public GameService, public virtual IConsentService {
public:
    using GameService::GameService;

    Ref<Domain::Consent> Consent() const override { return Consent_; }
    void GetConsent() override;
    Task<ServiceResponse<>> WaitForGetConsentCallCompletion() override {
        return GetConsentAwaiter_.GetOrWaitForResultOf();
    }
    Task<> AcceptConsent() override;

private:
    Task<ServiceResponse<>> GetConsentCallback();

    Ref<Domain::Consent> Consent_;
    // Replaced by each GetConsent, so waiting refers to the latest load.
    Awaiter<> GetConsentAwaiter_;
};

}  // namespace Velkor::Quillo::Service
