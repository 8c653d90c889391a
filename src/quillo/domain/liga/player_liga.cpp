/*
 * Keeps a player's tier and the end of the league period, stored as a date so that the remaining
 * time needs no updating.
 */
#include "quillo/domain/liga/player_liga.h"

namespace Velkor::Quillo::Domain {

PlayerLigaResumo::PlayerLigaResumo(TierLiga tier) : Tier(tier) {
    if (tier == TierLiga::Unknown) throw ArgumentOutOfRangeError("tier");
}

// Sets no end date and no id; those come from the other constructor or, for the date, from Update.
PlayerLiga::PlayerLiga(TierLiga tier) : PlayerLigaResumo(tier) {}

PlayerLiga::PlayerLiga(Guid id, TierLiga tier, TimeSpan tempoRestante)
    : PlayerLigaResumo(tier), Id(id), DataFim(DateTime::Now() + tempoRestante) {}

TimeSpan PlayerLiga::TempoRestante() const {
    return DataFim - DateTime::Now();
}

bool PlayerLiga::HasLeagueEnded() const {
    return DataFim < DateTime::Now();
}

void PlayerLiga::Update(const Ref<PlayerLiga>& newLiga) {
    // The null check here also covers the next line, so it has to stay first.
    Tier = NotNull(newLiga, "newLiga")->Tier;
    DataFim = newLiga->DataFim;
}

}  // namespace Velkor::Quillo::Domain
