#pragma once

#include <optional>
#include <string>

#include "base/object.h"

namespace Velkor::Platform {

/// Secrets that outlive the installation and reach the owner's other devices. Where it is not supported it keeps
/// nothing.
class ICloudKeychain : public virtual Object {
public:
    virtual bool IsSupported() const = 0;
    virtual void SaveString(const std::string& value, const std::string& key) = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void RemoveKey(const std::string& key) = 0;
    virtual void Synchronize() = 0;
};

}  // namespace Velkor::Platform
