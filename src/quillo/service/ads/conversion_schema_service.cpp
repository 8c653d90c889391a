/*
 * Matches the device's running ad revenue against a downloaded table of bands and reports the
 * matching value to analytics. The constructor loads the last table and total from the device, so
 * revenue can be counted before any download ends. A fetch replaces the table when the configured
 * URL differs from the stored one, and the total is written on pause.
 */
#include "quillo/service/ads/conversion_schema_service.h"

#include "base/lists.h"
#include "base/strings.h"
#include "quillo/domain/ads/conversion_schema.h"
#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/config.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/model/ads/conversion_data.h"
#include "tamsel/service/http_caller.h"
#include "tamsel/service/i_base_application_service.h"

namespace Velkor::Quillo::Service {
namespace {

using Cells = std::vector<std::string>;

// Columns are found by name, so the table may order them freely and carry others; a missing one
// makes the whole table invalid.
int ColumnOf(const Cells& header, std::string_view name) {
    const int column = Lists::IndexOf(header, name);
    if (column < 0) throw FormatError("Propriedade do objeto não encontrada no cabeçalho da planilha");
    return column;
}

/// Zero for a column that a short line lacks.
template <class Number>
Number NumberAt(const Cells& cells, int column, std::optional<Number> (*parse)(std::string_view)) {
    if (column >= Lists::Count(cells)) return 0;
    if (const std::optional<Number> number = parse(Strings::Trim(cells[column]))) return *number;
    throw FormatError("'" + cells[column] + "' is not a number.");
}

}  // namespace

ConversionSchemaService::ConversionSchemaService(const ServiceUtils& serviceUtils)
    : BaseService(serviceUtils),
      ConversionSchema_(LoadOrCreateDocument<Domain::ConversionSchema>()),
      ConversionSchemaSavedData_(LoadOrCreateDocument<Domain::ConversionSavedData>()) {}

Ref<Domain::ConversionSchema> ConversionSchemaService::ParseSchema(std::string url, std::string_view table) {
    std::vector<std::string> lines = Strings::Split(table, "\r\n");
    // Blank lines go first, so that the first line left is the header.
    std::erase_if(lines, Strings::IsBlank);
    if (lines.empty()) throw FormatError("Planilha está vazia");

    const Cells header = Strings::Split(lines.front(), ";");
    const int value = ColumnOf(header, "conversion_value");
    const int minimum = ColumnOf(header, "min_event_revenue");
    const int maximum = ColumnOf(header, "max_event_revenue");

    const auto schema = New<Domain::ConversionSchema>();
    // The URL serves as the version that FetchConversionSchema compares, so a changed table is
    // picked up only under a new URL.
    schema->Version = std::move(url);
    // Skips the header. With the columns in the order value, minimum, maximum, the line
    // "3;0.5;1.25" becomes value 3 for the band from 0.5 to 1.25.
    for (const std::string& line : std::span(lines).subspan(1)) {
        const Cells cells = Strings::Split(line, ";");
        Model::Response::ConversionData row;
        row.conversion_value = NumberAt(cells, value, Strings::ParseInt);
        row.min_event_revenue = static_cast<float>(NumberAt(cells, minimum, Strings::ParseDouble));
        row.max_event_revenue = static_cast<float>(NumberAt(cells, maximum, Strings::ParseDouble));
        schema->ConversionDataList.push_back(row.ToDomain());
    }
    return schema;
}

// The fetch is not awaited; until it ends, revenue is measured against the stored table.
void ConversionSchemaService::BootConversionSchema() {
    GetService<Tamsel::Service::IBaseApplicationService>()->RegisterPauseListener(this);
    FetchConversionSchema();
}

Task<ServiceResponse<Ref<Domain::ConversionSchema>>> ConversionSchemaService::FetchConversionSchema() {
    const std::string url = GetService<IConfigService>()->Config()->AdsConfig->ConversionSchemaUrl;
    const auto code = QuilloServiceUriCode::Conversion_Schema(url);
    if (ConversionSchema_->Version == url)
        co_return {ConversionSchema_, ServiceResponse<>::CreateSuccessEmptyServiceResponse(code)};

    const auto download = co_await HttpCaller->GetString(code);
    if (download.Fail()) co_return download;
    // A table that does not parse throws before the assignment, so the old schema and its version
    // stay and a later call downloads again.
    ConversionSchema_ = ParseSchema(url, download.Data.value_or(""));
    SaveDocument(ConversionSchema_);
    co_return {ConversionSchema_, ServiceResponse<>(download)};
}

// The revenue is added first, so the band is chosen by the new total. The total is only marked for
// saving here, which spares a write per ad.
void ConversionSchemaService::OnAdRevenueReceived(double revenue) {
    ConversionSchemaSavedData_->AddRevenue(revenue);
    if (const std::optional<int> value =
            ConversionSchema_->ShouldTriggerEvent(ConversionSchemaSavedData_->CurrentRevenue)) {
        GetService<IQuilloAnalyticsService>()->ConversionSchemaRevenue(*value);
    }
    ShouldSave_ = true;
}

Task<> ConversionSchemaService::DidPause() {
    // Clearing the flag in the same step means that a pause without new revenue writes nothing.
    if (std::exchange(ShouldSave_, false)) SaveDocument(ConversionSchemaSavedData_);
    return CompletedTask();
}

}  // namespace Velkor::Quillo::Service
