/*
 * Lists the columns of a conversion schema row by name and passes the three values on unchanged to
 * the domain object.
 */
#include "quillo/service/model/ads/conversion_data.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(ConversionData, (), conversion_value, min_event_revenue, max_event_revenue);

Ref<Domain::ConversionData> ConversionData::ToDomain() const {
    return New<Domain::ConversionData>(conversion_value, min_event_revenue, max_event_revenue);
}

}  // namespace Velkor::Quillo::Service::Model::Response
