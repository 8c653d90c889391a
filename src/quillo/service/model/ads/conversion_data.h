#pragma once

#include "quillo/domain/ads/conversion_data.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

/// One row of the downloaded conversion schema; the fields are named after its columns.
struct ConversionData : IApiModel {
    REFLECTED(ConversionData);
    Ref<Domain::ConversionData> ToDomain() const;

    int conversion_value = 0;
    float min_event_revenue = 0;
    float max_event_revenue = 0;
};

}  // namespace Velkor::Quillo::Service::Model::Response
