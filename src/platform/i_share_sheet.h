#pragma once

#include <string>

#include "base/object.h"

namespace Velkor::Platform {

struct ShareRequest {
    std::string MimeType;
    std::string ChooserTitle;
    std::string Subject;
    std::string Text;
    /// The picture's file or address; empty when only text is shared.
    std::string ImageUri;
};

/// Lets the player pass something on to another app. It does not tell whether they did.
class IShareSheet : public virtual Object {
public:
    virtual void Share(const ShareRequest& request) = 0;
};

}  // namespace Velkor::Platform
