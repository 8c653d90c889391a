#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/ref.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

class BaseLadder;
class BaseMarathon;

/// The stored record of the events that the player has seen, which decides which cards are marked as new.
class NotificationTracker : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(NotificationTracker);

    void AddLadderAberta(const Ref<BaseLadder>& ladder);
    /// The date only moves forward.
    void AtualizaDataFim(const Ref<BaseMarathon>& marathonSummary);

    std::vector<Guid> LaddersAbertas;
    DateTime DataFimDoUltimoMarathon = DateTime::Now();
};
using INotificationTracker = NotificationTracker;

}  // namespace Velkor::Quillo::Domain
