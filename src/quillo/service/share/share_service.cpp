/*
 * Writes pictures to a folder under the app's persistent data path and passes them to the
 * platform's share sheet. Names become paths in GetFilePath, which CreateImage and FileExists both
 * go through.
 */
#include "quillo/service/share/share_service.h"

#include "base/files.h"
#include "platform/i_app_environment.h"
#include "platform/i_share_sheet.h"
#include "platform/platform.h"

namespace Velkor::Quillo::Service {

namespace fs = std::filesystem;

ShareService::ShareService(const Tamsel::Service::ServiceUtils& serviceUtils)
    : BaseService(serviceUtils),
      FilePath_(fs::path(Platform::Get<Platform::IAppEnvironment>()->PersistentDataPath()) /
                TamselSettings->PrivateName) {}

void ShareService::CreateImage(std::string_view file, const std::string& fileName) {
    Files::Write(GetFilePath(fileName), file);
}

bool ShareService::FileExists(const std::string& fileName) const {
    // A directory of that name does not count as a file.
    return fs::is_regular_file(GetFilePath(fileName));
}

std::string ShareService::GetFilePath(const std::string& fileName) const {
    // A plain "a.png" passes, while "x/a.png" or "/a.png" has a parent path and throws.
    if (fs::path(fileName).has_parent_path()) throw ArgumentError("fileName");
    return FilePath_ / fileName;
}

void ShareService::ShareFile(const std::string& filePath) {
    // Expects a full path, such as GetFilePath returns, and passes it on unchanged.
    Platform::Get<Platform::IShareSheet>()->Share({.ImageUri = filePath});
}

}  // namespace Velkor::Quillo::Service
