#include "tamsel/analytics/backend_analytics_sink.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "base/scope_guard.h"
#include "base/threads.h"
#include "tamsel/service/api_caller.h"
#include "tamsel/service/models.h"

namespace Velkor::Tamsel::Analytics {

namespace Request {

/// An event as the server takes it: every value as text.
struct AnalyticsEvent : Service::IDataModel {
    REFLECTED(AnalyticsEvent);

    std::string Name;
    DateTime Date;
    OrderedMap<std::string, std::optional<std::string>> Parameters;
};

FIELD_TABLE(AnalyticsEvent, (), Name, Date, Parameters);

}  // namespace Request

namespace {

constexpr int BatchSize = 100;
constexpr TimeSpan CooldownAfterFailure = TimeSpan::FromMinutes(1);
/// A failed post keeps the events of today and of this many days before it, by the UTC calendar.
constexpr int PastDaysKept = 2;

Request::AnalyticsEvent ToRequest(const Ref<AnalyticsEvent>& event) {
    Request::AnalyticsEvent model;
    model.Name = event->Name;
    model.Date = event->Date;
    for (const auto& [key, parameter] : event->Parameters()) model.Parameters.Add(key, parameter.Value);
    return model;
}

bool IsStale(const AnalyticsEvent& event) {
    return event.Date < DateTime::UtcNow().Date().AddDays(-PastDaysKept);
}

}  // namespace

std::vector<Ref<AnalyticsEvent>> AnalyticsEventRepository::PegarPrimeirosCemEventos() const {
    return Repository.Where({}, std::nullopt, BatchSize);
}

BackendAnalyticsSink::BackendAnalyticsSink(const Service::ServiceUtils& serviceUtils)
    : databaseManager_(serviceUtils.DatabaseManager), apiCaller_(serviceUtils.ApiCaller) {}

void BackendAnalyticsSink::TrackEvent(const Ref<AnalyticsEvent>& event) {
    if (!takenDown_ && event->SendToBi) SaveEventAndTrySend(event);
}

void BackendAnalyticsSink::TakeDown() {
    takenDown_ = true;
}

void BackendAnalyticsSink::SaveEventAndTrySend(const Ref<AnalyticsEvent>& event) {
    if (!MainThread::IsCurrent()) {
        Save(*databaseManager_, {event});
        MainThread::Post(Bind(this, &BackendAnalyticsSink::SendEventsBatch));
        return;
    }
    // A durable write can take longer than a frame has, so the main thread hands its events to the worker pool, one
    // write at a time so that they are stored in the order in which they came.
    unsaved_.push_back(event);
    if (!savingEvents_) SaveUnsavedEvents();
}

Task<> BackendAnalyticsSink::SaveUnsavedEvents() {
    savingEvents_ = true;
    const ScopeGuard finish(Bind(this, [this] { savingEvents_ = false; }));
    while (!unsaved_.empty()) {
        co_await RunOnWorker(
            [database = databaseManager_, events = std::exchange(unsaved_, {})] { Save(*database, events); });
        SendEventsBatch();
    }
}

void BackendAnalyticsSink::Save(DataMapper::IDatabaseManager& database,
                                const std::vector<Ref<AnalyticsEvent>>& events) {
    const auto session = database.CreateSession();
    for (const Ref<AnalyticsEvent>& event : events) session->Save(event);
    session->Complete();
}

Task<> BackendAnalyticsSink::SendEventsBatch() {
    if (sendingEventsBatch_ || DateTime::UtcNow() < cooldown_) co_return;
    sendingEventsBatch_ = true;
    const ScopeGuard finish(Bind(this, [this] { sendingEventsBatch_ = false; }));

    bool accepted = true;
    while (accepted && !takenDown_) accepted = co_await PostOldestEvents();
}

Task<bool> BackendAnalyticsSink::PostOldestEvents() {
    // The batch is read, and taken out once posted, on the worker pool as events are stored: reading the collection
    // and writing it durably each take a good part of a frame. The next batch is read only once this one is out.
    const auto session = databaseManager_->CreateSession();
    const auto batch =
        co_await RunOnWorker([session] { return AnalyticsEventRepository(session).PegarPrimeirosCemEventos(); });
    if (batch.empty() || takenDown_) co_return false;

    Service::HttpData data;
    data.AddField("eventos", Lists::Select(batch, ToRequest));
    const auto answer = co_await apiCaller_->Call(AnalyticsServiceEndPointCode::Analytics_TrackEvent, std::move(data));

    const auto leaving = answer.Ok ? batch : Lists::Where(batch, [](const auto& event) { return IsStale(*event); });
    co_await RunOnWorker([session, leaving] {
        for (const Ref<AnalyticsEvent>& event : leaving) session->Remove(event);
        session->Complete();
    });
    cooldown_ = answer.Ok ? DateTime::MinValue() : DateTime::UtcNow() + CooldownAfterFailure;
    co_return answer.Ok;
}

}  // namespace Velkor::Tamsel::Analytics
