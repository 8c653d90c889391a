#pragma once

#include <vector>

#include "base/date_time.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Tamsel::Pellum {

/// The identity of this installation.
class Device : public DataMapper::IRoot {
public:
    REFLECTED(Device);

    Device();

    /// Calendar days since the installation, in UTC; 0 on the day itself.
    int CohortDay() const;

    DateTime DateCreated = DateTime::UtcNow();
};

using IDevice = Device;

/// Remembers up to which day of an installation its retention has been reported.
class DeviceAnalytics : public DataMapper::IRoot {
public:
    REFLECTED(DeviceAnalytics);

    DeviceAnalytics() = default;
    explicit DeviceAnalytics(const IDevice& device);

    static std::vector<int> DiasParaEventosDeRetencao() { return {1, 7, 30, 180}; }

    /// The retention days that were reached since the last check. The caller saves the record.
    std::vector<int> VerificaDiasParaEvento(const IDevice& device);

    int LastRetentionDay = 0;
};

using IDeviceAnalytics = DeviceAnalytics;

}  // namespace Velkor::Tamsel::Pellum
