/*
 * Carries the outcome of a consent operation back to its caller. A response without data holds
 * success and error, and the typed one derives from it, adding a value, so that a failure passes
 * from one kind to the other unchanged.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/i_consent_form.h"

namespace Velkor::Tamsel::Cmp {

using Platform::ConsentFormError;
using Platform::ConsentStatus;
using Platform::PrivacyOptionsRequirementStatus;

struct ConsentManagerPlatformSupportCode {
    /// Empty without an error.
    std::string Code() const { return Error ? std::to_string(Error->ErrorCode) : std::string(); }

    // Can be empty in a failed response too, when the stored answers could not be read.
    std::optional<ConsentFormError> Error;
};

template <class T = void>
struct ConsentManagerPlatformResponse;

/// How an operation of the consent-form service ended.
template <>
struct ConsentManagerPlatformResponse<void> {
    static ConsentManagerPlatformResponse CreateSuccessResponse() { return {.Ok = true}; }
    // Leaves Ok at its default, which is false.
    static ConsentManagerPlatformResponse CreateFailedResponse(ConsentFormError formError) {
        return {.SupportCode = {std::move(formError)}};
    }

    bool Fail() const { return !Ok; }

    bool Ok = false;
    ConsentManagerPlatformSupportCode SupportCode;
};

template <class T>
struct ConsentManagerPlatformResponse : ConsentManagerPlatformResponse<void> {
    using Outcome = ConsentManagerPlatformResponse<void>;

    // Both constructors are implicit, so a coroutine can co_return either its data or a failed
    // outcome.
    ConsentManagerPlatformResponse(T data) : Outcome(CreateSuccessResponse()), Data(std::move(data)) {}
    // Meant for failures: Data stays empty here.
    ConsentManagerPlatformResponse(Outcome failure) : Outcome(std::move(failure)) {}

    /// Only in a response that is ok.
    std::optional<T> Data;
};

/// The player's answers, a digit for each purpose of the standard. Empty where none are stored.
struct ShowPrivacyOptionsFormResult {
    // The first digit belongs to purpose 1: "1010" grants purposes 1 and 3.
    std::string PurposeConsents;
    std::string PurposeLegitimateInterests;
};

struct ShowConsentFormResult : ShowPrivacyOptionsFormResult {
    // Whether consent was required before the form was asked to show.
    bool Shown = false;
    // The status after the form has closed.
    Cmp::ConsentStatus ConsentStatus = Cmp::ConsentStatus::Unknown;
};

template <class T = void>
using IConsentManagerPlatformResponse = ConsentManagerPlatformResponse<T>;
using IConsentManagerPlatformSupportCode = ConsentManagerPlatformSupportCode;
using IShowConsentFormResult = ShowConsentFormResult;
using IShowPrivacyOptionsFormResult = ShowPrivacyOptionsFormResult;

}  // namespace Velkor::Tamsel::Cmp
