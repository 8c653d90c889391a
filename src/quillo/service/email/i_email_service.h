#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

class IEmailService : public virtual IService {
public:
    /// Opens the mail app with a message to support that describes the player and the device.
    virtual void SendContactUsEmail() = 0;
};

}  // namespace Velkor::Quillo::Service
