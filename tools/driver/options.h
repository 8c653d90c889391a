#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/screen.h"

namespace Velkor::Drive {

struct Options {
    /// The player's data. A session without one makes a temporary folder and puts it here.
    std::filesystem::path Data;
    /// Empty for a fresh local server.
    std::string Server;
    std::uint64_t Seed = 1;
    glm::ivec2 Size = Screen::ReferenceSize;
    std::string Language = "en";
    /// How the device writes numbers and dates, as "de-DE"; empty for the way of its language, whatever the machine's.
    std::string CultureName;
    std::filesystem::path Out = "build/drive";
    /// A scene to load in place of the game.
    std::string Scene;
    /// Searched before the game's own asset folders.
    std::vector<std::filesystem::path> Assets;
    bool InWindow = false;
    /// In a window: it stays open after the script until the player closes it.
    bool KeepsWindowOpen = true;
    /// Without a window too: frames come at the frame rate, and nothing waits for the workers or the network.
    bool RealTime = false;
    /// Without a window: every frame is built and drawn as a window would, and each that repaints only what changed
    /// must equal the same frame painted whole. Slower.
    bool ChecksFrames = false;
};

}  // namespace Velkor::Drive
