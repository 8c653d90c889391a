/*
 * Stands in for a consent service and its form. Update decides whether the player must be asked at
 * all, and that answer lives in applies_ only until the application stops. What the player chose
 * is kept in the phone's state, under the names that the consent standard uses. Status is worked
 * out from these two, and the methods that show the form rely on it or on applies_, so before an
 * Update no form appears.
 */
#include "platform/desktop/phone_words.h"
#include "platform/desktop/simulated_phone.h"
#include "platform/i_consent_form.h"

namespace Velkor::Platform {
namespace {

constexpr const char* ConsentsKey = "IABTCF_PurposeConsents";
constexpr const char* InterestsKey = "IABTCF_PurposeLegitimateInterests";

// A digit for each of the standard's eleven purposes. Only some of them allow a legitimate interest.
constexpr const char* AllPurposes = "11111111111";
// Here a legitimate interest is allowed for purposes 2 and 7 to 11, counting the digits from the
// left.
constexpr const char* InterestPurposes = "01000011111";
constexpr const char* NoPurposes = "00000000000";

/// On the form itself, succeed stands for consenting and cancel for refusing.
class SimulatedConsentForm : public StandIn, public IConsentForm {
public:
    explicit SimulatedConsentForm(SimulatedPhone& phone) : StandIn(phone) {
        phone.AddSwitch("consent-region", {"eea", "elsewhere"});
        phone.AddOutcomeSwitch("consent-update");
        phone.AddOutcomeSwitch("consent-load");
        phone.AddOutcomeSwitch("consent-form", true);
        phone.AddSwitch("consent-storage", {"readable", "corrupt"});
    }

    // The stored answers stay, but Status is Unknown again until the next Update, even for a
    // player who has answered.
    void OnAppStop() override { applies_.reset(); }

    void Update(const ConsentRequestParameters& parameters, Completion onComplete) override {
        // Read before the decision, because the parameters are only a reference and may be gone
        // when the answer comes. A forced region wins over the switch.
        const bool forced = parameters.DebugSettings && parameters.DebugSettings->InsideEea;
        Phone->Record().Add("consent", "update");
        Phone->Decide("consent-update", Bind(this, [this, forced, onComplete](Outcome outcome) {
                          if (outcome != Outcome::Succeed) return onComplete(NetworkError());
                          applies_ = forced || Phone->Switch("consent-region") == "eea";
                          onComplete(std::nullopt);
                      }));
    }

    bool IsFormAvailable() const override { return applies_.value_or(false); }

    void Load(Completion onComplete) override {
        Phone->Decide("consent-load", [onComplete](Outcome outcome) {
            onComplete(outcome == Outcome::Succeed ? std::nullopt : std::optional(NetworkError()));
        });
    }

    void LoadAndShowIfRequired(Completion onDismissed) override {
        // An unknown status is treated like one that needs no form: the callback comes later,
        // without an error.
        if (Status() == ConsentStatus::Required) return Show(std::move(onDismissed));
        Later([onDismissed] { onDismissed(std::nullopt); });
    }

    void ShowPrivacyOptions(Completion onDismissed) override {
        if (IsFormAvailable()) return Show(std::move(onDismissed));
        Later([onDismissed] { onDismissed(ConsentFormError{3, "No privacy options form is required."}); });
    }

    ConsentStatus Status() const override {
        if (!applies_) return ConsentStatus::Unknown;
        if (!*applies_) return ConsentStatus::NotRequired;
        // Only the presence of the entry counts, so a refusal stored as eleven zeros is Obtained
        // too, and the player is not asked again.
        return Answers().Get(ConsentsKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    }

    PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override {
        using enum PrivacyOptionsRequirementStatus;
        if (!applies_) return Unknown;
        return *applies_ ? Required : NotRequired;
    }

    std::string GetIabTcfPreferences() const override {
        if (Phone->Switch("consent-storage") == "corrupt") throw IoError("The stored consent cannot be read.");
        TextMap values;
        for (const char* key : {ConsentsKey, InterestsKey}) {
            // A name without a stored answer is left out, so before the first answer the result is
            // an empty object.
            if (const auto value = Answers().Get(key)) values[key] = *value;
        }
        return ToJson(values);
    }

    void Reset() override {
        Answers().Clear();
        applies_.reset();
    }

private:
    static ConsentFormError NetworkError() { return {2, "The consent service cannot be reached."}; }

    void Show(Completion onDismissed) {
        Phone->Record().Add("consent", "form shown");
        // Refusing is the last choice because Back picks the last one, so leaving the form that
        // way never consents.
        const Sheet sheet{
            PhoneWord("consent_title"), PhoneWord("consent_body"), {PhoneWord("consent"), PhoneWord("no_consent")}};
        const Action<Outcome> store = Bind(this, [this, onDismissed](Outcome outcome) {
            if (outcome == Outcome::Fail) return onDismissed(ConsentFormError{1, "The form could not be shown."});
            // Anything but succeed and fail, such as cancel, is stored as a refusal.
            const bool consented = outcome == Outcome::Succeed;
            // The interests are written first because Status looks at the consents alone. A kill
            // between the two writes then leaves the status at Required on a first answer, and the
            // form comes again.
            Answers().Set(InterestsKey, consented ? InterestPurposes : NoPurposes);
            Answers().Set(ConsentsKey, consented ? AllPurposes : NoPurposes);
            onDismissed(std::nullopt);
        });
        Phone->Decide("consent-form", store, sheet);
    }

    PhoneState& Answers() const { return Phone->State("consent"); }

    /// Whether the player has to be asked; unknown until an update.
    std::optional<bool> applies_;
};

const bool Registered = RegisterStandIn<SimulatedConsentForm, IConsentForm>();

}  // namespace
}  // namespace Velkor::Platform
