#pragma once

#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

/// One band of the ad-revenue conversion schema: the value that a range of accumulated revenue stands for.
class ConversionData : public Tamsel::DataMapper::IAggregate {
public:
    REFLECTED(ConversionData);

    explicit ConversionData(int conversionValue = 0, float minEventRevenue = 0, float maxEventrevenue = 0);

    int ConversionValue;
    float MinEventRevenue;
    float MaxEventrevenue;
};

using IConversionData = ConversionData;

}  // namespace Velkor::Quillo::Domain
