#pragma once

#include "tamsel/data_mapper/repository.h"
#include "tamsel/pellum/device.h"
#include "tamsel/pellum/locale.h"
#include "tamsel/pellum/version.h"

namespace Velkor::Tamsel::Pellum {

/// The device's id and when it was made.
using DeviceRepository = DataMapper::SingleDocumentRepository<Device>;
/// The last retention day reported.
using DeviceAnalyticsRepository = DataMapper::SingleDocumentRepository<DeviceAnalytics>;
/// The current and the last booted version of the application.
using VersionRepository = DataMapper::SingleDocumentRepository<Version>;

/// Reads the locale that the player has chosen.
class PlayerLocaleRepository : public DataMapper::BaseRepository<Locale>, public DataMapper::IDomainRepository {
public:
    using BaseRepository::BaseRepository;

    /// Null until one has been chosen.
    Ref<ILocale> GetPlayerLocale() const { return Repository.FirstOrDefault(); }
};

using IDeviceRepository = DeviceRepository;
using IDeviceAnalyticsRepository = DeviceAnalyticsRepository;
using IVersionRepository = VersionRepository;
using IPlayerLocaleRepository = PlayerLocaleRepository;

}  // namespace Velkor::Tamsel::Pellum
