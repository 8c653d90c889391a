#pragma once

#include "tamsel/pellum/i_version_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Tamsel::Pellum {

/// Keeps the version record in the local store.
class VersionService : public Service::BaseService, public virtual IVersionService {
public:
    using BaseService::BaseService;

    Ref<IVersion> Version() const override { return version_; }
    void UpdateLastBootedVersion() override;
    void SetCurrentSessionVersion() override;

private:
    Ref<IVersion> version_;
};

}  // namespace Velkor::Tamsel::Pellum
