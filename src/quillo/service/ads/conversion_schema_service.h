#pragma once

#include "quillo/service/ads/i_conversion_schema_service.h"
#include "quillo/service/service_base.h"
#include "tamsel/core/pause.h"

namespace Velkor::Quillo::Domain {
class ConversionSavedData;
}

namespace Velkor::Quillo::Service {

/// Keeps the table of bands and the total on the device. The total is saved when the game goes to the background.
class ConversionSchemaService : public BaseService,
                                public virtual IConversionSchemaService,
                                public Tamsel::Core::IPauseListener {
public:
    explicit ConversionSchemaService(const ServiceUtils& serviceUtils);

    /// Reads the semicolon-separated table; throws FormatError.
    static Ref<Domain::ConversionSchema> ParseSchema(std::string url, std::string_view table);

    void BootConversionSchema() override;
    Task<ServiceResponse<Ref<Domain::ConversionSchema>>> FetchConversionSchema() override;
    void OnAdRevenueReceived(double revenue) override;

    Task<> DidPause() override;
    Task<> DidResume() override { return CompletedTask(); }

private:
    Ref<Domain::ConversionSchema> ConversionSchema_;
    Ref<Domain::ConversionSavedData> ConversionSchemaSavedData_;
    bool ShouldSave_ = false;
};

}  // namespace Velkor::Quillo::Service
