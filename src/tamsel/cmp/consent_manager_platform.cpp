/*
 * Turns the platform's callback-style consent form into operations that can be awaited. Those that
 * update or show the form end in Conclude, which reads the stored answers into IabTcfData_ or
 * turns the error into a failed response. Purposes then picks its two strings from that copy, so
 * it must run after Conclude.
 */
#include "tamsel/cmp/consent_manager_platform.h"

#include <fmt/format.h>

#include "base/logging.h"
#include "base/strings.h"
#include "engine/scene/stage.h"
#include "platform/i_device.h"
#include "platform/i_preferences.h"
#include "platform/platform.h"
#include "tamsel/threading/await_callback.h"

namespace Velkor::Tamsel::Cmp {
namespace {

using Response = ConsentManagerPlatformResponse<>;

constexpr const char* DebugSceneName = "DebugCmp";

Ref<Platform::IConsentForm> Form() {
    return Platform::Get<Platform::IConsentForm>();
}

// Passes start a callback to hand to the form, and resumes when it is called. An empty optional
// means that there was no error.
template <class Start>
Task<std::optional<ConsentFormError>> AwaitForm(const Start& start) {
    return Threading::AwaitCallback<std::optional<ConsentFormError>>(start);
}

Jalvo::Json GetAllIabTcfValues() {
    return Jalvo::Json::ParseObject(Form()->GetIabTcfPreferences());
}

void ApplyConsentDebugSettings(Platform::ConsentRequestParameters& parameters) {
    parameters.DebugSettings = {
        .InsideEea = Platform::Get<Platform::IPreferences>()->GetInt(ConsentManagerPlatform::DebugForceEeaKey) == 1,
        .TestDeviceIds = {Strings::ToUpper(Platform::Get<Platform::IDevice>()->UniqueIdentifier())},
    };
}

}  // namespace

Task<Response> ConsentManagerPlatform::Init() {
    Platform::ConsentRequestParameters parameters{.TagForUnderAgeOfConsent = false};
    if (DebugTools_) ApplyConsentDebugSettings(parameters);
    // The update comes first; whether a form is available is asked only after it has succeeded.
    const Response update = Conclude(co_await AwaitForm([&](const auto& done) { Form()->Update(parameters, done); }));
    if (update.Fail()) co_return update;
    if (Form()->IsFormAvailable()) co_return co_await LoadConsentForm();
    // Having no form to load is no failure: the caller gets the successful update.
    Log::I(this, "Consent form unavailable");
    co_return update;
}

Task<Response> ConsentManagerPlatform::LoadConsentForm() {
    // Loading puts no question to the player, so the answers are not read again here.
    const auto error = co_await AwaitForm([](const auto& done) { Form()->Load(done); });
    co_return error ? Failure(*error) : Response::CreateSuccessResponse();
}

Task<ConsentManagerPlatformResponse<ShowConsentFormResult>> ConsentManagerPlatform::ShowConsentFormIfRequired() {
    // Read before the form is shown, because an answer changes the status. A player who had to
    // consent and did so gives Shown true together with the new status.
    const bool required = Form()->Status() == ConsentStatus::Required;
    const Response shown = Conclude(co_await AwaitForm([](const auto& done) { Form()->LoadAndShowIfRequired(done); }));
    if (shown.Fail()) co_return shown;
    co_return ShowConsentFormResult{Purposes(), required, Form()->Status()};
}

bool ConsentManagerPlatform::PrivacyOptionsRequired() const {
    return Form()->PrivacyOptionsRequirement() == PrivacyOptionsRequirementStatus::Required;
}

Task<ConsentManagerPlatformResponse<ShowPrivacyOptionsFormResult>> ConsentManagerPlatform::ShowPrivacyOptionsForm() {
    const Response shown = Conclude(co_await AwaitForm([](const auto& done) { Form()->ShowPrivacyOptions(done); }));
    if (shown.Fail()) co_return shown;
    co_return Purposes();
}

void ConsentManagerPlatform::Reset() {
    Form()->Reset();
    // Without this, IabTcfData would go on giving the answers from before the reset.
    IabTcfData_ = GetAllIabTcfValues();
}

void ConsentManagerPlatform::OpenDebugScene() {
    // Additive keeps the current scene loaded underneath, so the debug screen can close by
    // unloading just itself.
    if (DebugTools_) Stage::Current().LoadScene(DebugSceneName, LoadSceneMode::Additive);
}

void ConsentManagerPlatform::SetDebugSettings(bool forceEea) {
    if (!DebugTools_) return;
    const auto preferences = Platform::Get<Platform::IPreferences>();
    // On is stored as 1, which is the value that readers compare with; off removes the key.
    if (forceEea) return preferences->SetInt(DebugForceEeaKey, 1);
    preferences->DeleteKey(DebugForceEeaKey);
}

Response ConsentManagerPlatform::Failure(const ConsentFormError& error, Site site) const {
    Log::I(this, fmt::format("Error: {} - {}", error.ErrorCode, error.Message), {}, site);
    return Response::CreateFailedResponse(error);
}

Response ConsentManagerPlatform::Conclude(const std::optional<ConsentFormError>& error, Site site) {
    if (error) return Failure(*error, site);
    try {
        // When parsing throws, the assignment does not take place and the earlier answers remain.
        // The response then fails with no form error, so its support code is an empty string.
        IabTcfData_ = GetAllIabTcfValues();
        return Response::CreateSuccessResponse();
    } catch (const std::exception& unreadable) {
        Log::E(this, unreadable, {}, site);
        return {.Ok = false};
    }
}

ShowPrivacyOptionsFormResult ConsentManagerPlatform::Purposes() const {
    const auto textOf = [&](const char* key) {
        // A key that is missing or holds something other than a string gives an empty text.
        const Jalvo::Json* value = IabTcfData_.Find(key);
        return value && value->IsString() ? value->AsString() : std::string();
    };
    return {textOf(PurposeConsentsKey), textOf(PurposeLegitimateInterestsKey)};
}

}  // namespace Velkor::Tamsel::Cmp
