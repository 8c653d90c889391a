/*
 * Stands in for an attribution service: it reports where an install came from, passes on links
 * that open the game, and makes invitation links. Commands on the phone feed it links, which
 * DataOf turns into the JSON that the callbacks receive. An install link is stored in the phone's
 * state and reported from Start, while an opening link is reported at once or held until there are
 * callbacks. Initialize must therefore come before Start, as it supplies the callbacks that Start
 * binds to.
 */
#include <fmt/format.h>

#include "base/strings.h"
#include "platform/desktop/simulated_phone.h"
#include "platform/i_attribution.h"

namespace Velkor::Platform {

namespace {

constexpr const char* RecordKind = "attribution";
constexpr const char* ConversionSwitch = "conversion";
constexpr const char* LinkSwitch = "invite-link";
constexpr const char* InstallKey = "install";
constexpr const char* Unavailable = "The attribution service is unavailable.";

/// The parameters of a link as the service reports them. A bare word is a player's code.
std::string DataOf(const std::string& linkOrCode) {
    const std::size_t query = linkOrCode.find('?');
    // A player's code such as "ABC" becomes {"code":"ABC"}.
    if (query == std::string::npos) return ToJson({{"code", linkOrCode}});
    TextMap parameters;
    for (const std::string& pair : Strings::Split(linkOrCode.substr(query + 1), "&")) {
        const std::vector<std::string> parts = Strings::Split(pair, "=");
        // Splitting comes before unescaping, so an escaped "&" or "=" inside a value survives. A
        // piece that is not exactly one name and one value is skipped: "code=A%26B&flag" gives
        // only code, with the value "A&B".
        if (parts.size() == 2) parameters[Strings::UnescapeUri(parts[0])] = Strings::UnescapeUri(parts[1]);
    }
    return ToJson(parameters);
}

/// Its links lead to a reserved name, and are followed with `invite open` and `invite install`.
class SimulatedAttribution : public StandIn, public IAttribution {
public:
    explicit SimulatedAttribution(SimulatedPhone& phone) : StandIn(phone), state_(phone.State("attribution")) {
        phone.AddOutcomeSwitch(ConversionSwitch);
        phone.AddOutcomeSwitch(LinkSwitch);
        // The data is only stored here. It is reported at the next Start and at each one after it,
        // as nothing in this class removes it, and a second install link replaces the first.
        phone.AddCommand({"invite install", "LINK|CODE", "the game was installed through this invitation",
                          Bind(this, [this](const Words& words) { state_.Set(InstallKey, DataOf(words[0])); })});
        phone.AddCommand({"invite open", "LINK|CODE", "open the game through this invitation",
                          Bind(this, [this](const Words& words) { Open(DataOf(words[0])); })});
    }

    void SetCustomerUserId(const std::string& customerId) override { Record("customer " + customerId); }

    void Initialize(const std::string&, const std::string& storeId, Weak<IAttributionCallbacks> callbacks) override {
        callbacks_ = std::move(callbacks);
        Record("initialized", {{"store", storeId}});
    }

    void Start() override {
        Record("started");
        Phone->Decide(
            ConversionSwitch, Bind(callbacks_, [this](Outcome outcome) {
                if (outcome != Outcome::Succeed) return callbacks_->onConversionDataFail(Unavailable);
                // With no stored install the player counts as organic, which is still a success;
                // only the switch makes the conversion data fail.
                callbacks_->onConversionDataSuccess(state_.Get(InstallKey).value_or(ToJson({{"status", "organic"}})));
            }));
        // The held link is taken out before Open runs. Should the callbacks be gone by then, Open
        // stores the link again, and emptying the member afterwards would lose it.
        if (opened_) Open(*std::exchange(opened_, std::nullopt));
    }

    void StartAdRevenue() override { Record("ad revenue started"); }
    void EnableDebugLog() override { Record("debug log"); }
    void WaitForTrackingAuthorization(int timeoutSeconds) override {
        Record(fmt::format("waits {} s for tracking authorisation", timeoutSeconds));
    }

    void SendEvent(const std::string& name, const TextMap& values) override { Record("event " + name, values); }
    void LogAdRevenue(const AdRevenue& revenue) override {
        Record(fmt::format("revenue {} {} from {}", revenue.Revenue, revenue.Currency, revenue.Network),
               revenue.Details);
    }

    void SetInviteTemplateId(const std::string& templateId) override { templateId_ = templateId; }

    void GenerateInviteLink(const TextMap& parameters, Weak<IAttributionCallbacks> callbacks) override {
        Words query;
        // Names and values are escaped so that DataOf, given this link through an invite command,
        // reads back the same parameters.
        for (const auto& [key, value] : parameters)
            query.push_back(Strings::EscapeUri(key) + "=" + Strings::EscapeUri(value));
        const std::string link =
            "https://invite.example/" + Strings::EscapeUri(templateId_) + "?" + Strings::Join(query, "&");
        Record("link " + link);
        Phone->Decide(LinkSwitch, Bind(callbacks, [callbacks, link](Outcome outcome) {
                          if (outcome != Outcome::Succeed) return callbacks->onInviteLinkGeneratedFailure(Unavailable);
                          callbacks->onInviteLinkGenerated(link);
                      }));
    }

private:
    void Record(std::string text, const TextMap& details = {}) {
        if (Phone) Phone->Record().Add(RecordKind, std::move(text), details);
    }

    /// A link that launches the game waits for the service to be started.
    void Open(std::string data) {
        // There is room for one held link, so a later one replaces it. The test is for the
        // callbacks, which Initialize sets; from then on a link no longer waits for Start.
        if (!callbacks_) {
            opened_ = std::move(data);
            return;
        }
        Phone->Decide(ConversionSwitch, Bind(callbacks_, [this, data](Outcome outcome) {
                          if (outcome != Outcome::Succeed) return callbacks_->onAppOpenAttributionFailure(Unavailable);
                          callbacks_->onAppOpenAttribution(data);
                      }));
    }

    PhoneState& state_;
    Weak<IAttributionCallbacks> callbacks_;
    std::string templateId_;
    std::optional<std::string> opened_;
};

const bool Registered = RegisterStandIn<SimulatedAttribution, IAttribution>();

}  // namespace

}  // namespace Velkor::Platform
