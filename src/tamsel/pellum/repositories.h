#pragma once

#include "tamsel/data_mapper/repository.h"
#include "tamsel/pellum/device.h"
#include "tamsel/pellum/locale.h"
#include "tamsel/pellum/version.h"

namespace Velkor::Tamsel::Pellum {

using DeviceRepository = DataMapper::SingleDocumentRepository<Device>;
using DeviceAnalyticsRepository = DataMapper::SingleDocumentRepository<DeviceAnalytics>;
using VersionRepository = DataMapper::SingleDocumentRepository<Version>;

/// Reads the locale that the player has chosen.
class PlayerLocaleRepository : public DataMapper::BaseRepository<Locale> {
public:
    using BaseRepository::BaseRepository;

    /// Null until one has been chosen.
    Ref<ILocale> GetPlayerLocale() const { return Repository.FirstOrDefault(); }
};

}  // namespace Velkor::Tamsel::Pellum
