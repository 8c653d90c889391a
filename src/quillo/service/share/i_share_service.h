#pragma once

#include <string>
#include <string_view>

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

/// Keeps pictures in the share folder and hands them to the share sheet.
class IShareService : public virtual IService {
public:
    /// Replaces a file of that name. Throws IoError.
    virtual void CreateImage(std::string_view file, const std::string& fileName) = 0;
    virtual bool FileExists(const std::string& fileName) const = 0;
    virtual std::string GetFilePath(const std::string& fileName) const = 0;
    virtual void ShareFile(const std::string& filePath) = 0;
};

}  // namespace Velkor::Quillo::Service
