#pragma once

#include <string>

#include "base/object.h"

namespace Velkor::Platform {

/// Small switches that the phone keeps for the app. A change is saved at once.
class IPreferences : public virtual Object {
public:
    /// 0 when there is none.
    virtual int GetInt(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
};

}  // namespace Velkor::Platform
