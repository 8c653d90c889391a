#pragma once

#include <string>

#include "base/ordered_map.h"
#include "tamsel/core/i_service.h"

namespace Velkor::Tamsel::Plugins {

/// Labels the crash reports of this run.
class ICrashReportingManager : public virtual Core::IPluginManager {
public:
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetAllCustomKeys(const OrderedMap<std::string, std::string>& keys) = 0;
};

}  // namespace Velkor::Tamsel::Plugins
