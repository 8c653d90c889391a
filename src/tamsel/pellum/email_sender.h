#pragma once

#include "tamsel/pellum/i_email_sender.h"

namespace Velkor::Tamsel::Pellum {

/// Sends mail by opening a "mailto:" link.
class EmailSender : public IEmailSender {
public:
    void SetExternalUrlHandler(const Weak<IExternalUrlHandler>& handler) override { ExternalUrlHandler_ = handler; }
    void Send(const std::string& subject, const std::string& body, const std::string& address) override {
        ExternalUrlHandler_->OpenUrl("mailto:" + address + "?subject=" + subject + "&body=" + body);
    }

private:
    Weak<IExternalUrlHandler> ExternalUrlHandler_;
};

}  // namespace Velkor::Tamsel::Pellum
