/*
 * Checks how event streams deliver, limit and end, and how domain events reach subscribers by
 * their kind. The tests raise events in a fixed order and compare what the handlers recorded,
 * including handlers that change the subscriptions during delivery.
 */
#include <gmock/gmock.h>

#include "tamsel/event/domain_events_stream.h"

namespace Velkor::Tamsel::Events {
namespace {

using testing::ElementsAre;

TEST(EventStreamTest, HandlersMayChangeTheSubscriptions) {
    const EventStream<int> stream;
    std::vector<std::string> heard;
    const auto note = [&](std::string who) {
        return [&, who](int event) { heard.push_back(who + std::to_string(event)); };
    };
    Subscription first;
    Subscription second;
    // Captured by reference because both subscriptions are assigned only after Subscribe returns.
    // During event 1 the handler removes itself and "second", which is then skipped, and adds
    // "late", which first hears event 2.
    first = stream.Subscribe([&](int event) {
        first.Dispose();
        second.Dispose();
        stream.Subscribe(note("late"));
        note("first")(event);
    });
    second = stream.Subscribe(note("second"));
    stream.Subscribe(note("third"));

    stream.OnNext(1);
    stream.OnNext(2);
    EXPECT_THAT(heard, ElementsAre("first1", "third1", "third2", "late2"));
}

TEST(EventStreamTest, ViewsMapAndLimitEvents) {
    const EventStream<int> stream;
    std::vector<int> heard;
    // Event 1 arrives as 10 and uses up First(), which disposes the subscription, so event 2 is
    // not delivered.
    const auto subscription = stream.Select([](int event) { return event * 10; }).First().Subscribe([&](int event) {
        heard.push_back(event);
    });
    stream.OnNext(1);
    stream.OnNext(2);
    EXPECT_THAT(heard, ElementsAre(10));
    EXPECT_TRUE(subscription.IsDisposed());
}

TEST(EventStreamTest, OnlyCompletingRunsTheEndHandlers) {
    const EventStream<int> stream;
    int calls = 0;
    const auto count = [&] { ++calls; };
    stream.Subscribe(count, count);
    stream.OnCompleted();
    stream.OnNext(1);
    stream.Subscribe(count, count);
    stream.Dispose();
    stream.OnCompleted();
    // The first completion accounts for the one call; the event, the late subscription, Dispose
    // and the second completion add none.
    EXPECT_EQ(calls, 1);
}

struct Won : IDomainEvent {};
struct Lost : IDomainEvent {};

TEST(DomainEventsStreamTest, KindsDoNotMixAndSubscriptionsEndWithTheirOwner) {
    int wins = 0;
    auto owner = New<Object>();
    // Raised before anyone subscribes, so it is not kept for later. Of the three wins only the
    // second counts, because the third comes after the owner is gone.
    DomainEventsStream::Raise<Won>(New<Won>());
    DomainEventsStream::GetStream<Won>().Subscribe(Bind(owner, [&] { ++wins; }));
    DomainEventsStream::Raise<Won>(New<Won>());
    DomainEventsStream::Raise<Lost>(New<Lost>());
    owner = nullptr;
    DomainEventsStream::Raise<Won>(New<Won>());
    EXPECT_EQ(wins, 1);
}

}  // namespace
}  // namespace Velkor::Tamsel::Events
