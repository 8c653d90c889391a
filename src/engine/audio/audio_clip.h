#pragma once

#include <filesystem>
#include <string>

#include "base/ref.h"

namespace Velkor {

/// A WAV file. As an asset, "Duda" (or "sounds/Duda") is sounds/Duda.wav. Its samples are read when it is first heard.
class AudioClip final : public virtual Object {
public:
    /// Throws FormatError for a file that is no WAV file.
    AudioClip(std::string name, std::filesystem::path file);

    const std::string Name;
    const std::filesystem::path File;
    /// In seconds.
    const float Length;
};

}  // namespace Velkor
