#pragma once

#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

/// The stored counts that decide when the player is asked to rate the game. There is one, and its Id is empty.
class RateAppCounter : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(RateAppCounter);

    // Both answer the new count.
    int AddRound() { return ++RoundsWon; }
    int AddRateAppMostrado() { return ++RateAppMostrado; }
    /// The player does not want to be asked again.
    void SalvaQueNaoDeveMostrar() { DeveMostrar = false; }

    int RoundsWon = 0;
    int RateAppMostrado = 0;  ///< How often the player was asked.
    bool DeveMostrar = true;
};
using IRateAppCounter = RateAppCounter;

}  // namespace Velkor::Quillo::Domain
