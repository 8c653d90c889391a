#pragma once

#include <vector>

#include "base/callback.h"
#include "quillo/domain/config/notification_config.h"
#include "quillo/domain/notification/notification_type.h"

namespace Velkor::Quillo::Domain {
class DailyGoal;
class LadderAgendada;
class LadderResumo;
class MarathonResumo;
class PlayerBank;
class PlayerLiga;
class VidasConfig;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Works out, from the state of the game, the reminders that the device schedules by itself.
class ManualReminders {
public:
    using Sink = Action<const Ref<Tamsel::Plugins::INotificationBuilder>&>;

    /// The sink gets a builder for each reminder that is called for.
    ManualReminders(Ref<Domain::NotificationConfig> config, Sink sink);

    void ForLives(const Domain::PlayerBank& bank, const Domain::VidasConfig& vidas) const;
    void ForDailyGoal(const Domain::DailyGoal& goal) const;
    void ForLadders(const std::vector<Ref<Domain::LadderResumo>>& ladders) const;
    void ForScheduledLadders(const std::vector<Ref<Domain::LadderAgendada>>& ladders) const;
    void ForMarathon(const Domain::MarathonResumo& marathon) const;
    void ForLeague(const Domain::PlayerLiga& liga) const;

private:
    using Json = Tamsel::Jalvo::Json;

    /// `about` holds what the payload has beyond the texts and the type.
    void Remind(const Tamsel::Plugins::NotificationElement& element, Domain::NotificationType type, TimeSpan delay,
                const Json& about = Json::Object()) const;

    Ref<Domain::NotificationConfig> Config_;
    Sink Sink_;
};

}  // namespace Velkor::Quillo::Service
