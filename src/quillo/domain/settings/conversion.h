#pragma once

#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

/// The stored note of whether the invitation that led to this install has been redeemed.
class Conversion : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(Conversion);

    Conversion() { Id = Guid::NewGuid(); }

    void WasUsed() { Used = true; }

    bool Used = false;
};
using IConversion = Conversion;

}  // namespace Velkor::Quillo::Domain
