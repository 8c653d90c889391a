/*
 * Runs the real analytics services against a recording sink and turns what they send into lines
 * that a test can compare. Launch registers the services and prepares the tracker, Start also
 * enables the dispatcher, and Sent renders the recorded events with identifiers and times replaced
 * by words. Sent and SentNames empty the same list, so an event read through one is gone for the
 * other.
 */
#include "support/service/tracker_fixture.h"

#include "base/strings.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/service/analytics/analytics_events_service.h"
#include "quillo/service/model/config/config.h"
#include "support/service/wire_sample.h"
#include "tamsel/analytics/analytics_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Tamsel::Analytics;

Ref<Config> TestTrackerContext::Config() const {
    return Model::WireSample("config").Read<Model::Response::Config>()->ToDomain();
}

void RecordingSink::TrackEvent(const Ref<AnalyticsEvent>& event) {
    // Thrown before the event is stored, so a failed one leaves no trace in Events.
    if (Fails) throw IoError("The sink failed.");
    Events.push_back(event);
}

std::vector<std::string> RecordingSink::TakeNames() {
    return Lists::Select(std::exchange(Events, {}), [](const Ref<AnalyticsEvent>& event) { return event->Name; });
}

TrackerFixture::TrackerFixture() {
    Game->Player->Liga->Rank = 12;
    Start();
}

void TrackerFixture::Launch() {
    Bench.Add<IAnalyticsService, AnalyticsService>(std::vector<Ref<IAnalyticsSink>>{Sink});
    Bench.Add<IAnalyticsEventsService, AnalyticsEventsService>();
    Tracker = Bench.Add<IQuilloAnalyticsService, QuilloAnalyticsService>(Game);
    Tracker->Prepare();
}

void TrackerFixture::Start() {
    Launch();
    Bench.App->GetService<IAnalyticsService>()->Enable();
}

Guid TrackerFixture::Id(const std::string& name) {
    namesOfIds_[Samples::IdOf(name).ToString()] = name;
    return Samples::IdOf(name);
}

Ref<Categoria> TrackerFixture::Category(const std::string& name) {
    // Called for its entry in namesOfIds_, so that Sent() can show this identifier by name.
    Id(name);
    return Samples::Category(name);
}

// Amounts of zero or less give no prize, and gems come before coins: Prize(10, 0, 5) holds Coins
// 10, then Xp 5.
Ref<PremiacaoRecebida> TrackerFixture::Prize(int coins, int gems, int xp) {
    const auto prize = New<PremiacaoRecebida>();
    if (gems > 0) prize->Premios.push_back(New<Premio>(PremioType::Gems, gems));
    if (coins > 0) prize->Premios.push_back(New<Premio>(PremioType::Coins, coins));
    if (xp > 0) prize->Premios.push_back(New<Premio>(PremioType::Xp, xp));
    return prize;
}

std::string TrackerFixture::Readable(std::string text) const {
    for (const auto& [id, name] : namesOfIds_) text = Strings::Replace(text, id, name);
    // Known identifiers have become names by now, so a text that still parses as one is unknown.
    if (Guid::TryParse(text)) return "new";
    text = Strings::Replace(text, DateTime::Now().ToString("MM/dd/yyyy HH:mm:ss"), "now");
    return Strings::Replace(text, DateTime::Now().AddMinutes(-1).ToString("MM/dd/yyyy HH:mm:ss"), "a-minute-ago");
}

std::vector<std::string> TrackerFixture::Sent() {
    return Lists::Select(std::exchange(Sink->Events, {}), [&](const Ref<AnalyticsEvent>& event) {
        std::string line = event->Name;
        for (const auto& [key, value] : event->Parameters())
            line += " " + key + "=" + Readable(value.Value.value_or("null"));
        return line;
    });
}

std::vector<std::string> TrackerFixture::SentNames() {
    return Sink->TakeNames();
}

}  // namespace Velkor::Quillo::Service
