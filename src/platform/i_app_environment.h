#pragma once

#include <optional>
#include <string>

#include "base/object.h"

namespace Velkor::Platform {

/// Where the app finds its files, and what it was told at launch. The paths are absolute, without a final slash.
class IAppEnvironment : public virtual Object {
public:
    /// A writable folder that is private to the app.
    virtual std::string PersistentDataPath() const = 0;
    /// The folder of the read-only files that ship with the app.
    virtual std::string StreamingAssetsPath() const = 0;
    /// A server to use in place of the one in the settings file.
    virtual std::optional<std::string> BaseUrlOverride() const = 0;
};

}  // namespace Velkor::Platform
