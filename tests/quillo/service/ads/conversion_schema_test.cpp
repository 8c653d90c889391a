/*
 * Checks that a table of revenue bands is parsed by its column names, that malformed tables are
 * refused, and that an unknown revenue leaves the running total as it was.
 */
#include "quillo/domain/ads/conversion_schema.h"

#include <gtest/gtest.h>

#include "quillo/service/ads/conversion_schema_service.h"

namespace Velkor::Quillo::Service {
namespace {

TEST(ConversionSchema, ReadsColumnsByNameAndFindsTheBandOfATotal) {
    const auto schema = ConversionSchemaService::ParseSchema(
        "url", "min_event_revenue;conversion_value;max_event_revenue;comment\r\n \r\n0;1;0.5;low\r\n0.5;2;1\r\n3;4");
    EXPECT_EQ(schema->ShouldTriggerEvent(0), 1);
    // 0.5 ends the first band and begins the second. The answer is 2, so a band includes its
    // minimum and excludes its maximum.
    EXPECT_EQ(schema->ShouldTriggerEvent(0.5), 2);
    // The row "3;4" has no maximum, so it makes no band and does not spoil the rows before it.
    EXPECT_EQ(schema->ShouldTriggerEvent(3), std::nullopt);

    // In turn: no header at all, a header without the maximum column, and a number written with a
    // decimal comma.
    for (const char* table : {"", "conversion_value;min_event_revenue",
                              "conversion_value;min_event_revenue;max_event_revenue\r\n1;0,5;1"}) {
        EXPECT_THROW(ConversionSchemaService::ParseSchema("url", table), FormatError) << table;
    }
}

TEST(ConversionSchema, AnUnknownRevenueDoesNotLowerTheTotal) {
    Domain::ConversionSavedData total;
    total.AddRevenue(0.25);
    // Added as it is, -1 would bring the total down to -0.75.
    total.AddRevenue(-1);
    EXPECT_EQ(total.CurrentRevenue, 0.25);
}

}  // namespace
}  // namespace Velkor::Quillo::Service
