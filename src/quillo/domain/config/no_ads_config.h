#pragma once

#include "base/date_time.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

/// Whether a purchase has switched ads off, and until when.
class NoAdsConfigResumo : public virtual Object {
public:
    NoAdsConfigResumo() = default;
    NoAdsConfigResumo(TimeSpan remaining, DateTimeOffset expirationDate, bool active)
        : Remaining(remaining), ExpirationDate(expirationDate), Active(active) {}

    bool CanExpire() const;
    bool DidExpire() const;
    void Update(const Ref<NoAdsConfigResumo>& other);
    /// Switches ads off for good.
    void Activate();

    TimeSpan Remaining;
    /// The minimum date stands for never.
    DateTimeOffset ExpirationDate;
    bool Active = false;
};

/// The no-ads state, with the first matches that every player gets without ads.
class NoAdsConfig : public NoAdsConfigResumo {
public:
    NoAdsConfig(int partidasComNoAds, int partidasJogadas, TimeSpan remaining, DateTimeOffset expirationDate,
                bool active)
        : NoAdsConfigResumo(remaining, expirationDate, active),
          PartidasComNoAds(partidasComNoAds),
          PartidasJogadas(partidasJogadas) {}

    bool PossuiPartidasComNoAds() const { return PartidasComNoAds >= PartidasJogadas; }
    void IncrementarPartidasJogadas() { ++PartidasJogadas; }

    int PartidasComNoAds;
    int PartidasJogadas;
};

using INoAdsConfigResumo = NoAdsConfigResumo;
using INoAdsConfig = NoAdsConfig;

}  // namespace Velkor::Quillo::Domain
