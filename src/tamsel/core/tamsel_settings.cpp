#include "tamsel/core/tamsel_settings.h"

#include "base/field_table.h"

namespace Velkor::Tamsel::Core {

FIELD_TABLE(TamselSettings, (), PrivateName, FullPackageName, AppleAppStoreId, SteamId, Version, BuildNumber, BaseUrl,
            ProductName, FullProductName, Environment, StoreUrl, CanvasWidth, CanvasHeight, CipherKey);

}  // namespace Velkor::Tamsel::Core
