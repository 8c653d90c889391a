/*
 * Sums a device's ad revenue and looks up a total in a list of bands; a total outside them all
 * gives no value.
 */
#include "quillo/domain/ads/conversion_schema.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(ConversionSchema, (), Id, Version, ConversionDataList);

std::optional<int> ConversionSchema::ShouldTriggerEvent(double revenue) const {
    for (const Ref<ConversionData>& band : ConversionDataList) {
        // The upper bound is excluded: with bands 0 to 1 and 1 to 2, a revenue of 1 gives the
        // second value.
        if (revenue >= band->MinEventRevenue && revenue < band->MaxEventrevenue) return band->ConversionValue;
    }
    return std::nullopt;
}

FIELD_TABLE(ConversionSavedData, (), Id, CurrentRevenue);

ConversionSavedData::ConversionSavedData() {
    Id = Guid::NewGuid();
}

void ConversionSavedData::AddRevenue(double revenue) {
    CurrentRevenue += std::max(revenue, 0.0);
}

}  // namespace Velkor::Quillo::Domain
