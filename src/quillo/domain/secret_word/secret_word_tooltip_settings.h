#pragma once

#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

/// Counts all the guesses that the player has ever sent, to remind them of the letter reveal ever more rarely.
class SecretWordTooltipSettings : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(SecretWordTooltipSettings);

    void AddSubmit() { ++SubmitCounter; }
    bool CanShowHintTooltip() const;

    int SubmitCounter = 0;
};
using ISecretWordTooltipSettings = SecretWordTooltipSettings;

}  // namespace Velkor::Quillo::Domain
