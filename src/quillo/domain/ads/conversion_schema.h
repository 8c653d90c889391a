#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "quillo/domain/ads/conversion_data.h"

namespace Velkor::Quillo::Domain {

/// The bands by which a device's ad revenue is reported. Its id stays empty, so a new schema replaces the stored one.
class ConversionSchema : public Tamsel::DataMapper::IRoot {
    REFLECTED(ConversionSchema);

public:
    /// The value of the first band that holds this total.
    std::optional<int> ShouldTriggerEvent(double revenue) const;

    /// The address that the table came from.
    std::string Version;
    std::vector<Ref<ConversionData>> ConversionDataList;
};

/// What all the ads on this device have earned.
class ConversionSavedData : public Tamsel::DataMapper::IRoot {
    REFLECTED(ConversionSavedData);

public:
    ConversionSavedData();

    /// An unknown revenue, which is negative, adds nothing.
    void AddRevenue(double revenue);

    double CurrentRevenue = 0;
};

using IConversionSchema = ConversionSchema;
using IConversionSavedData = ConversionSavedData;

}  // namespace Velkor::Quillo::Domain
