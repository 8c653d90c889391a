#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/i_app_environment.h"

namespace Velkor::Platform {

/// The game's data folder, which it holds against other copies of the game for as long as this object exists.
class DesktopEnvironment : public IAppEnvironment {
public:
    /// Throws IoError, with a message for the user, when the folder cannot be made or another copy is using it.
    explicit DesktopEnvironment(const std::filesystem::path& dataFolder = DefaultDataFolder(),
                                std::optional<std::string> serverUrl = {});

    /// "quillo" in the user's XDG data folder.
    static std::filesystem::path DefaultDataFolder();

    std::string PersistentDataPath() const override { return persistentDataPath_; }
    std::string StreamingAssetsPath() const override;
    std::optional<std::string> BaseUrlOverride() const override { return serverUrl_; }
    void SetBaseUrlOverride(std::string serverUrl) { serverUrl_ = std::move(serverUrl); }

private:
    void Lock(const std::filesystem::path& dataFolder);

    std::string persistentDataPath_;
    std::optional<std::string> serverUrl_;
    std::unique_ptr<FILE, int (*)(FILE*)> lockFile_{nullptr, &std::fclose};
};

}  // namespace Velkor::Platform
