#include "quillo/service/events_hall/events_hall_service.h"

#include "quillo/domain/events_hall/events_hall.h"
#include "quillo/domain/events_hall/notification_tracker.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/marathon/i_marathon_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

EventsHallService::EventsHallService(const ServiceUtils& serviceUtils)
    : GameService(serviceUtils), NotificationTracker_(LoadOrCreateDocument<INotificationTracker>()) {}

Task<ServiceResponse<Ref<EventsHall>>> EventsHallService::Get() {
    const auto daily = GetService<IDailyGoalService>()->UpdateDaily();
    const auto ladders = GetService<ILadderService>()->TryUpdateLadderList();
    const auto marathon = GetService<IMarathonService>()->UpdateMarathonResumoIfNeeded();
    co_await WhenAll({daily, ladders, marathon});

    if (!daily.Result().Ok) co_return daily.Result();
    if (!ladders.Result().Ok) co_return ladders.Result();
    if (!marathon.Result().Ok) co_return marathon.Result();
    const auto hall = New<EventsHall>(marathon.Result().Data, ladders.Result().Data, daily.Result().Data);
    co_return {hall, Success(EndPoints::EventsHall_Get)};
}

void EventsHallService::SaveEventsHallNotificationTracker() {
    SaveDocument(NotificationTracker_);
}

int EventsHallService::GetTotalEventsHallNotificationCount() const {
    // An event still locked shows no badge on its card, so the tab does not count it either.
    const auto features = GetService<IFeatureService>();
    const auto marathon = GetService<IMarathonService>()->MarathonResumo();
    const bool newMarathon =
        marathon && marathon->ShouldShowNotification && features->IsFeatureUnlocked(FeatureType::Marathon);
    const int newLadders =
        features->IsFeatureUnlocked(FeatureType::Arcade) ? GetService<ILadderService>()->LadderNaoIniciadas() : 0;
    const int dailyPrizes = GetService<IDailyGoalService>()->DailyReady() ? 1 : 0;
    return dailyPrizes + newLadders + (newMarathon ? 1 : 0);
}

}  // namespace Velkor::Quillo::Service
