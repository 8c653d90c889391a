#pragma once

#include <string>

#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Tamsel::Pellum {

/// Which version of the app runs now and which one last finished booting; tells a first boot from an update.
class Version : public DataMapper::IRoot {
public:
    REFLECTED(Version);

    Version() = default;
    explicit Version(std::string currentApplicationVersion);

    /// This version, or a later one, has booted before.
    bool CanBePlayedOffline() const;
    bool FirstBoot() const { return LastBootedVersion == NeverBooted; }
    void UpdateLastBootedVersion() { LastBootedVersion = CurrentApplicationVersion; }
    void SetCurrentApplicationVersion(std::string currentApplicationVersion);

    std::string CurrentApplicationVersion;
    std::string LastBootedVersion = NeverBooted;

private:
    static constexpr const char* NeverBooted = "0.0.0";
};

using IVersion = Version;

}  // namespace Velkor::Tamsel::Pellum
