#pragma once

#include <atomic>
#include <vector>

#include "base/date_time.h"
#include "base/task.h"
#include "tamsel/analytics/analytics_event.h"
#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/data_mapper/repository.h"
#include "tamsel/service/service_code.h"
#include "tamsel/service/service_utils.h"

namespace Velkor::Tamsel::Analytics {

enum class AnalyticsServiceCode { Unknown = 50000, TrackEvent = 50101 };

struct AnalyticsServiceEndPointCode {
    static constexpr std::string_view AnalyticsEndPoint = "analytics";
    static constexpr Service::ServiceEndPointCode Analytics_TrackEvent{AnalyticsServiceCode::TrackEvent,
                                                                       AnalyticsEndPoint, "/track"};
};

/// The events that wait to be posted.
class AnalyticsEventRepository : public DataMapper::BaseRepository<AnalyticsEvent> {
public:
    using BaseRepository::BaseRepository;

    /// The hundred oldest.
    std::vector<Ref<AnalyticsEvent>> PegarPrimeirosCemEventos() const;
};

/// Delivers events to the game's own server. Each is stored first and stays stored until the server has accepted it,
/// so a restart or a time offline loses none, up to an age of three days. There is no timer: only a new event starts
/// a post.
class BackendAnalyticsSink : public IAnalyticsSink {
public:
    explicit BackendAnalyticsSink(const Service::ServiceUtils& serviceUtils);

    void TrackEvent(const Ref<AnalyticsEvent>& event) override;
    void TakeDown() override;

private:
    void SaveEventAndTrySend(const Ref<AnalyticsEvent>& event);
    /// Stores what was tracked on the main thread, on the worker pool, and posts after each write.
    Task<> SaveUnsavedEvents();
    static void Save(DataMapper::IDatabaseManager& database, const std::vector<Ref<AnalyticsEvent>>& events);
    /// Posts batch after batch, until none is left or one fails. Main thread only.
    Task<> SendEventsBatch();
    /// False when there was nothing to post or the post failed.
    Task<bool> PostOldestEvents();

    const Ref<DataMapper::IDatabaseManager> databaseManager_;
    const Ref<Service::ApiCaller> apiCaller_;
    /// No post starts before this time.
    DateTime cooldown_;
    bool sendingEventsBatch_ = false;
    std::vector<Ref<AnalyticsEvent>> unsaved_;
    bool savingEvents_ = false;
    std::atomic<bool> takenDown_ = false;
};

}  // namespace Velkor::Tamsel::Analytics
