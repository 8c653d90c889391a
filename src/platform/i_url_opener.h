#pragma once

#include <string>

#include "base/object.h"

namespace Velkor::Platform {

/// Hands an address to the browser or the mail app. The game is paused and resumed in turn, as it goes out of sight.
class IUrlOpener : public virtual Object {
public:
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Velkor::Platform
