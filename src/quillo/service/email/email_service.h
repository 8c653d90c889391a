#pragma once

#include <string>
#include <vector>

#include "quillo/service/email/i_email_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Quillo::Service {

class SupportSettings : public Tamsel::Core::ISettings {
public:
    REFLECTED(SupportSettings);

    static constexpr const char* SectionName = "Velkor.Quillo.Service.ISupportSettings";

    std::string EmailAddress;
};

class EmailService : public Tamsel::Service::BaseService, public virtual IEmailService {
public:
    EmailService(const Tamsel::Service::ServiceUtils& serviceUtils, Ref<SupportSettings> settings)
        : BaseService(serviceUtils), Settings_(std::move(settings)) {}

    void SendContactUsEmail() override;

private:
    std::vector<std::string> GameAndDeviceLines() const;
    std::vector<std::string> NetworkLines() const;

    Ref<SupportSettings> Settings_;
};

}  // namespace Velkor::Quillo::Service
