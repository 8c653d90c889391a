/*
 * Builds one revenue band from its value and its two bounds, and gives it a fresh id of its own at
 * each construction.
 */
#include "quillo/domain/ads/conversion_data.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(ConversionData, (), Id, ConversionValue, MinEventRevenue, MaxEventrevenue);

ConversionData::ConversionData(int conversionValue, float minEventRevenue, float maxEventrevenue)
    : ConversionValue(conversionValue), MinEventRevenue(minEventRevenue), MaxEventrevenue(maxEventrevenue) {
    Id = Guid::NewGuid();
}

}  // namespace Velkor::Quillo::Domain
