#include "platform/desktop/desktop_environment.h"

#include <sys/file.h>
#include <cstdlib>

#include "base/errors.h"
#include "base/files.h"

namespace Velkor::Platform {
namespace {

namespace fs = std::filesystem;

/// The XDG rules have a relative path count as none.
fs::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

/// A folder that exists is left as its owner has set it.
void CreatePrivateFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw IoError("Cannot create the data folder " + folder.string() + ": " + error.message());
}

}  // namespace

DesktopEnvironment::DesktopEnvironment(const fs::path& dataFolder, std::optional<std::string> serverUrl)
    : serverUrl_(std::move(serverUrl)) {
    const fs::path folder = fs::absolute(dataFolder).lexically_normal();
    CreatePrivateFolder(folder);
    Lock(folder);
    // The given folder may be one that others can read, so the player's data goes one level down.
    persistentDataPath_ = folder / "private";
    CreatePrivateFolder(persistentDataPath_);
    while (serverUrl_ && serverUrl_->ends_with('/')) serverUrl_->pop_back();
}

fs::path DesktopEnvironment::DefaultDataFolder() {
    if (const fs::path dataHome = AbsolutePathIn("XDG_DATA_HOME"); !dataHome.empty()) return dataHome / "quillo";
    if (const fs::path home = AbsolutePathIn("HOME"); !home.empty()) return home / ".local/share/quillo";
    throw IoError("There is no home folder to keep the game's data in. Name a folder with --data.");
}

std::string DesktopEnvironment::StreamingAssetsPath() const {
    return AssetRoots().front();
}

void DesktopEnvironment::Lock(const fs::path& dataFolder) {
    lockFile_.reset(std::fopen((dataFolder / "quillo.lock").c_str(), "ae"));
    if (lockFile_ && flock(fileno(lockFile_.get()), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        throw IoError("Quillo is already running with the data in " + dataFolder.string() +
                      ". Close it, or name another folder with --data.");
    }
    throw IoError("Cannot use the data folder " + dataFolder.string() + ": " + std::generic_category().message(errno));
}

}  // namespace Velkor::Platform
