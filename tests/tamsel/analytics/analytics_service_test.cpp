/*
 * Checks how analytics events turn their values and dates into text, and how the service holds
 * events back and hands them to its sinks. The dispatch tests give one service two sinks that
 * write into a single shared list, so the order of the notes shows the order of delivery across
 * both sinks.
 */
#include "tamsel/analytics/analytics_service.h"

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/culture.h"
#include "base/scope_guard.h"
#include "base/strings.h"
#include "tamsel/analytics/analytics_event.h"

namespace Velkor::Tamsel::Analytics {
namespace {

using namespace testing;

TEST(AnalyticsEventParameterValue, KeepsTheNumberBesideItsInvariantText) {
    struct Case {
        AnalyticsEventParameterValue Made;
        std::optional<std::string> Text;
        std::optional<std::int64_t> Long = {};
        std::optional<double> Double = {};
    };
    // Text alone sets no number, whole numbers fill only Long, and fractions fill only Double. A
    // double shows 15 digits and a float 7, while the float's Double is the widened float, not 1.0
    // / 3. Decimal(150, 2) means 150 with two decimal places, and its text keeps the trailing
    // zero.
    const Case cases[] = {
        {"12", "12"},
        {std::optional<std::string>(), std::nullopt},
        {-5, "-5", -5},
        {std::int64_t{1} << 40, "1099511627776", std::int64_t{1} << 40},
        {1.0 / 3, "0.333333333333333", {}, 1.0 / 3},
        {1.0f / 3, "0.3333333", {}, 1.0f / 3},
        {1e15, "1E+15", {}, 1e15},
        {0.0001, "0.0001", {}, 0.0001},
        {0.00001, "1E-05", {}, 0.00001},
        {Decimal(150, 2), "1.50", {}, 1.5},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.Made.Value, each.Text);
        EXPECT_EQ(each.Made.LongValue, each.Long);
        EXPECT_EQ(each.Made.DoubleValue, each.Double);
    }
}

TEST(AnalyticsEvent, ShowsItsParametersInOrder) {
    const VirtualClock clock;
    // The date comes from the virtual clock, which starts at noon on 15 January 2025. The
    // parameters keep the order given: sorted by name, lang would come first.
    EXPECT_EQ(AnalyticsEvent("level_up", {{"new_level", 4}, {"lang", "en"}}).ToString(),
              "AnalyticsEvent: {\n"
              "    Name: 'level_up',\n"
              "    Date: '01/15/2025 12:00:00',\n"
              "    Parameters: {\n"
              "        'new_level': '4'\n"
              "        'lang': 'en'\n"
              "    }\n"
              "}");
    EXPECT_THAT(AnalyticsEvent("ad_show").ToString(), EndsWith("',\n    Parameters: {}\n}"));
}

TEST(AnalyticsEvent, ShowsItsDateInTheGeneralFormOfTheDevicesCulture) {
    const VirtualClock clock(DateTime(2025, 1, 15, 16, 4, 5, DateTimeKind::Utc));
    // The current culture is shared by the whole process, so it is put back even if the test ends
    // early.
    const ScopeGuard restore([] { Culture::SetCurrent(Culture::Invariant()); });
    for (const auto& [culture, shown] :
         {std::pair{"", "01/15/2025 16:04:05"}, {"en-US", "1/15/2025 4:04:05 PM"}, {"de-DE", "15.1.2025 16:04:05"}}) {
        Culture::SetCurrent(Culture::FromName(culture));
        // Some culture data puts a narrow no-break space before PM; with a plain space the
        // expected text holds either way.
        const std::string text = Strings::Replace(AnalyticsEvent("ad_show").ToString(), "\u202f", " ");
        EXPECT_THAT(text, HasSubstr("\n    Date: '" + std::string(shown) + "',\n")) << culture;
    }
}

struct NotingSink : IAnalyticsSink {
    NotingSink(std::string name, std::vector<std::string>& notes) : Name(std::move(name)), Notes(notes) {}

    void TrackEvent(const Ref<AnalyticsEvent>& event) override {
        // Throws before noting anything, and only in the sink whose name the event carries: "b
        // fails" passes through sink a unharmed.
        if (event->Name == Name + " fails") throw IoError("The sink failed.");
        Notes.push_back(Name + " " + event->Name);
    }
    void TakeDown() override { Notes.push_back(Name + " down"); }

    std::string Name;
    std::vector<std::string>& Notes;
};

class Dispatcher : public Test {
protected:
    void Track(const std::string& name) { Analytics->TrackEvent(New<AnalyticsEvent>(name)); }

    // Declared before Analytics, because the sinks keep a reference to it.
    std::vector<std::string> Notes;
    Ref<AnalyticsService> Analytics = New<AnalyticsService>(
        Service::ServiceUtils(),
        std::vector<Ref<IAnalyticsSink>>{New<NotingSink>("a", Notes), New<NotingSink>("b", Notes)});
};

TEST_F(Dispatcher, HoldsEventsBackThenDeliversTheNewestFirstFromTheLastSink) {
    Track("1");
    Track("2");
    EXPECT_THAT(Notes, IsEmpty());

    Analytics->Enable();
    Track("3");
    // The two held events are replayed newest first, and each goes to b before a. Event 3 comes
    // after Enable and is delivered at once.
    EXPECT_THAT(Notes, ElementsAre("b 2", "a 2", "b 1", "a 1", "b 3", "a 3"));
}

TEST_F(Dispatcher, IsEnabledOnlyOnceAndDropsEventsAfterItsTakeDown) {
    const auto enable = [&] { Analytics->Enable(); };
    enable();
    EXPECT_THAT(enable, ThrowsMessage<InvalidOperationError>(EndsWith("mais de uma vez")));

    Analytics->TakeDown();
    Track("late");
    // The message now blames the TakeDown, and the refused call does not replay "late" either.
    EXPECT_THAT(enable, ThrowsMessage<InvalidOperationError>(EndsWith("após um TakeDown")));
    EXPECT_THAT(Notes, ElementsAre("b down", "a down"));
}

TEST_F(Dispatcher, KeepsBufferingWhenTakenDownBeforeItWasEnabled) {
    // Before Enable, a TakeDown reaches the sinks but does not close the service: it goes on
    // holding events and can still be enabled.
    Analytics->TakeDown();
    Track("1");
    Analytics->Enable();
    EXPECT_THAT(Notes, ElementsAre("b down", "a down", "b 1", "a 1"));
}

TEST_F(Dispatcher, LetsTheErrorOfASinkEndTheReplayButNotLaterDelivery) {
    Track("lost");
    Track("b fails");
    // The replay begins with the newest event and sink b, which throws at once. So "lost" is never
    // delivered, yet the service counts as enabled and passes "later" on directly.
    EXPECT_THROW(Analytics->Enable(), IoError);

    Track("later");
    EXPECT_THAT(Notes, ElementsAre("b later", "a later"));
}

}  // namespace
}  // namespace Velkor::Tamsel::Analytics
