#pragma once

#include <string>

#include "base/ref.h"

namespace Velkor::Tamsel::Pellum {

/// Opens a link outside the app.
class IExternalUrlHandler : public virtual Object {
public:
    virtual void OpenUrl(const std::string& url) = 0;
};

/// Opens the mail app with a prepared message.
class IEmailSender : public virtual Object {
public:
    virtual void SetExternalUrlHandler(const Weak<IExternalUrlHandler>& handler) = 0;
    /// The subject and the body must already be escaped for use in a URI.
    virtual void Send(const std::string& subject, const std::string& body, const std::string& address) = 0;
};

}  // namespace Velkor::Tamsel::Pellum
