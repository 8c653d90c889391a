#pragma once

#include <string>

#include "base/object.h"
#include "base/reflected.h"

namespace Velkor::Tamsel::Core {

/// A section of the settings file.
class ISettings : public virtual Object {};

/// The framework's section of the settings file: what differs between builds of the app.
class TamselSettings : public ISettings {
public:
    REFLECTED(TamselSettings);

    /// The section's key in the file.
    static constexpr const char* SectionName = "Velkor.Tamsel.Core.Interface.ITamselSettings";

    /// The app's folder within the persistent data and within the read-only assets.
    std::string PrivateName;
    std::string FullPackageName;
    std::string AppleAppStoreId;
    std::string SteamId;
    std::string Version;
    int BuildNumber = 0;
    std::string BaseUrl;
    std::string ProductName;
    std::string FullProductName;
    std::string Environment;
    std::string StoreUrl;
    int CanvasWidth = 0;
    int CanvasHeight = 0;
    /// The GUID with which the game server enciphers its answers.
    std::string CipherKey;
};

using ITamselSettings = TamselSettings;

}  // namespace Velkor::Tamsel::Core
