#include "tamsel/pellum/device.h"

#include "base/field_table.h"
#include "base/lists.h"

namespace Velkor::Tamsel::Pellum {

FIELD_TABLE(Device, (), Id, DateCreated);
FIELD_TABLE(DeviceAnalytics, (), Id, LastRetentionDay);

Device::Device() {
    Id = Guid::NewGuid();
}

int Device::CohortDay() const {
    return (DateTime::UtcNow().Date() - DateCreated.Date()).Days();
}

DeviceAnalytics::DeviceAnalytics(const IDevice& device) {
    Id = device.Id;
}

std::vector<int> DeviceAnalytics::VerificaDiasParaEvento(const IDevice& device) {
    const int lastChecked = std::exchange(LastRetentionDay, device.CohortDay());
    return Lists::Where(DiasParaEventosDeRetencao(),
                        [&](int day) { return lastChecked < day && day <= LastRetentionDay; });
}

}  // namespace Velkor::Tamsel::Pellum
