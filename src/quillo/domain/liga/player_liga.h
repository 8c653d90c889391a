#pragma once

#include "base/date_time.h"
#include "base/enum.h"
#include "base/guid.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

/// A higher number is a higher tier. An Unranked player is outside the leagues.
NAMED_ENUM(TierLiga, Unknown = -1, Unranked = 0, Bronze, Silver, Gold, Platinum, Diamond, Master);

/// The tier that a player plays in.
class PlayerLigaResumo {
public:
    PlayerLigaResumo() = default;
    explicit PlayerLigaResumo(TierLiga tier);
    virtual ~PlayerLigaResumo() = default;

    bool IsRanked() const { return Tier != TierLiga::Unranked; }

    TierLiga Tier = TierLiga::Unranked;
};
using IPlayerLigaResumo = PlayerLigaResumo;

/// The local player's membership of a league, whose period ends at a fixed time of the device's clock.
class PlayerLiga : public PlayerLigaResumo {
public:
    explicit PlayerLiga(TierLiga tier);
    PlayerLiga(Guid id, TierLiga tier, TimeSpan tempoRestante);

    /// Negative once the period has ended.
    TimeSpan TempoRestante() const;
    bool HasLeagueEnded() const;

    /// Takes the newer record's tier and end; the id and the rank stay.
    void Update(const Ref<PlayerLiga>& newLiga);

    Guid Id;
    DateTime DataFim;
    int Rank = -1;  ///< The position in the league's ranking; -1 until known.
};
using IPlayerLiga = PlayerLiga;

}  // namespace Velkor::Quillo::Domain
