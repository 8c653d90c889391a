#pragma once

#include <filesystem>

#include "quillo/service/share/i_share_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Quillo::Service {

/// The share folder is the app's private data folder. A name that would lead out of it is refused.
class ShareService : public Tamsel::Service::BaseService, public virtual IShareService {
public:
    explicit ShareService(const Tamsel::Service::ServiceUtils& serviceUtils);

    void CreateImage(std::string_view file, const std::string& fileName) override;
    bool FileExists(const std::string& fileName) const override;
    std::string GetFilePath(const std::string& fileName) const override;
    void ShareFile(const std::string& filePath) override;

private:
    std::filesystem::path FilePath_;
};

}  // namespace Velkor::Quillo::Service
