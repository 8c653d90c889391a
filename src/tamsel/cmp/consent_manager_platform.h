/*
 * Declares the implementation that holds the last reading of the player's answers between calls.
 * Callers see that copy through IabTcfData, and the operations renew it.
 */
#pragma once

#include <source_location>

#include "tamsel/cmp/i_consent_manager_platform.h"

namespace Velkor::Tamsel::Cmp {

class ConsentManagerPlatform : public IConsentManagerPlatform {
public:
    // Shared with the debug screen, which reads the same preference for its button.
    static constexpr const char* DebugForceEeaKey = "debug-force-eea";
    // Names fixed by the IAB's consent framework, under which the consent form stores its results.
    // They must match exactly.
    static constexpr const char* PurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr const char* PurposeLegitimateInterestsKey = "IABTCF_PurposeLegitimateInterests";

    /// The game leaves the debug tools off.
    explicit ConsentManagerPlatform(bool debugTools = false) : DebugTools_(debugTools) {}

    const Jalvo::Json& IabTcfData() const override { return IabTcfData_; }
    Task<ConsentManagerPlatformResponse<>> Init() override;
    Task<ConsentManagerPlatformResponse<ShowConsentFormResult>> ShowConsentFormIfRequired() override;
    bool PrivacyOptionsRequired() const override;
    Task<ConsentManagerPlatformResponse<ShowPrivacyOptionsFormResult>> ShowPrivacyOptionsForm() override;
    void Reset() override;
    void OpenDebugScene() override;
    void SetDebugSettings(bool forceEea) override;

private:
    using Site = std::source_location;

    Task<ConsentManagerPlatformResponse<>> LoadConsentForm();
    // The default argument is evaluated where the call stands, so the log names the operation that
    // failed. Conclude passes its own site on for the same reason.
    ConsentManagerPlatformResponse<> Failure(const ConsentFormError& error, Site site = Site::current()) const;
    /// Reads the stored answers after an operation that had no error.
    ConsentManagerPlatformResponse<> Conclude(const std::optional<ConsentFormError>& error,
                                              Site site = Site::current());
    ShowPrivacyOptionsFormResult Purposes() const;

    const bool DebugTools_;
    // Starts as an empty object, so a lookup before the first operation simply finds nothing.
    Jalvo::Json IabTcfData_ = Jalvo::Json::Object();
};

}  // namespace Velkor::Tamsel::Cmp
