#include "base/strings.h"
#include "engine/window/window.h"
#include "platform/desktop/phone_words.h"
#include "platform/desktop/simulated_phone.h"
#include "platform/i_share_sheet.h"
#include "platform/i_store_review.h"
#include "platform/i_tracking_prompt.h"

namespace Velkor::Platform {

namespace {

/// The switch's `fail` refuses the request; its other positions answer the flow.
class SimulatedStoreReview : public StandIn, public IStoreReview {
public:
    explicit SimulatedStoreReview(SimulatedPhone& phone) : StandIn(phone) {
        phone.AddOutcomeSwitch(Name, /*canAsk=*/true);
    }

    Task<std::optional<std::string>> RequestReviewFlow() override {
        const bool granted = Phone->OutcomeOf(Name) != Outcome::Fail;
        Phone->Record().Add(Name, granted ? "requested" : "refused");
        const TaskCompletionSource<std::optional<std::string>> answer;
        // The captured copy completes the task that is returned below. A refusal is a finished
        // task holding std::nullopt, not a failed one.
        Later(
            [answer, granted] { answer.TrySetResult(granted ? std::optional<std::string>("review") : std::nullopt); });
        return answer.GetTask();
    }

    Task<> LaunchReviewFlow(std::string) override {
        // Fail and Cancel are both recorded as "closed", and the caller gets no result that tells
        // them from a rating.
        const Outcome outcome = co_await Phone->DecideAsync(
            Name,
            {PhoneWord("review_title"), PhoneWord("review_body"), {PhoneWord("five_stars"), PhoneWord("not_now")}});
        Phone->Record().Add(Name, outcome == Outcome::Succeed ? "rated" : "closed");
    }

private:
    static constexpr const char* Name = "review";
};

/// Answers with the result that the switch names.
class SimulatedTrackingPrompt : public StandIn, public ITrackingPrompt {
public:
    // The positions are the map's own keys, so a result added to Answers can be selected without a
    // change here.
    explicit SimulatedTrackingPrompt(SimulatedPhone& phone) : StandIn(phone) { phone.AddSwitch(Name, Answers.Keys()); }

    Task<AttResult> ShowIfNecessary() override {
        const AttResult result = Answers.At(Phone->Switch(Name));
        // Unsupported comes back as a finished task; the other six results arrive through Later.
        if (result == AttResult::Unsupported) return TaskFromResult(result);
        const TaskCompletionSource<AttResult> answer;
        Later([answer, result] { answer.TrySetResult(result); });
        return answer.GetTask();
    }

private:
    static constexpr const char* Name = "tracking";
    static inline const OrderedMap<std::string, AttResult> Answers{
        {"unsupported", AttResult::Unsupported}, {"unknown", AttResult::Unknown},
        {"restricted", AttResult::Restricted},   {"denied", AttResult::Denied},
        {"authorized", AttResult::Authorized},   {"shown-authorized", AttResult::ShownAuthorized},
        {"shown-denied", AttResult::ShownDenied}};
};

/// Offers a person the text, or the picture's path, for the clipboard.
class SimulatedShareSheet : public StandIn, public IShareSheet {
public:
    explicit SimulatedShareSheet(SimulatedPhone& phone) : StandIn(phone) {
        phone.AddOutcomeSwitch(Name, /*canAsk=*/true);
    }

    void Share(const ShareRequest& request) override {
        // The picture takes precedence: when a request has both an ImageUri and a Text, only the
        // ImageUri is shown and copied.
        const bool isText = request.ImageUri.empty();
        const std::string content = isText ? request.Text : request.ImageUri;
        Phone->Record().Add(
            Name, content, {{"type", request.MimeType}, {"subject", request.Subject}, {"title", request.ChooserTitle}});
        // Trimming removes the blank lines that an empty subject leaves in front: "" and "Hi" join
        // to "\n\nHi" and show as "Hi".
        const Sheet sheet{request.ChooserTitle.empty() ? PhoneWord("share") : request.ChooserTitle,
                          Strings::Trim(request.Subject + "\n\n" + content),
                          {PhoneWord(isText ? "copy_text" : "copy_path"), PhoneWord("close")}};
        // The content is captured by value because the choice may come after Share has returned
        // and the request is gone.
        const auto copy = [content](Outcome outcome) {
            if (outcome == Outcome::Succeed) Clipboard::SetText(content);
        };
        Phone->Decide(Name, copy, sheet);
    }

private:
    static constexpr const char* Name = "share";
};

const bool Registered = RegisterStandIn<SimulatedStoreReview, IStoreReview>() &&
                        RegisterStandIn<SimulatedTrackingPrompt, ITrackingPrompt>() &&
                        RegisterStandIn<SimulatedShareSheet, IShareSheet>();

}  // namespace

}  // namespace Velkor::Platform
