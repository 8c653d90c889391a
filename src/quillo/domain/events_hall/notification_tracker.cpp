/*
 * Keeps the ids of opened ladders and the latest marathon end; repeating either update with the
 * same event changes nothing.
 */
#include "quillo/domain/events_hall/notification_tracker.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/marathon/marathon.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(NotificationTracker, (), Id, (LaddersAbertas, "_laddersAbertas"), DataFimDoUltimoMarathon);

void NotificationTracker::AddLadderAberta(const Ref<BaseLadder>& ladder) {
    // The event's id is stored once, however often the ladder is opened.
    if (!Lists::Contains(LaddersAbertas, ladder->Id)) LaddersAbertas.push_back(ladder->Id);
}

void NotificationTracker::AtualizaDataFim(const Ref<BaseMarathon>& marathonSummary) {
    // With the 8th stored, a marathon that ends on the 5th changes nothing.
    DataFimDoUltimoMarathon = std::max(DataFimDoUltimoMarathon, marathonSummary->DataFim);
}

}  // namespace Velkor::Quillo::Domain
