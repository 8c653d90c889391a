/*
 * Finds WAV files under sounds/ by asset name and works out how long each one lasts. The
 * registered loader maps the name to a file and constructs the clip, whose constructor has
 * SecondsOf walk the file's chunks.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <fstream>

#include "engine/assets/asset_reader.h"
#include "engine/assets/assets.h"

namespace Velkor {
namespace {

std::string ReadBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    // A short read leaves zeros at the end and puts the stream in a failed state, which ends the
    // walk in SecondsOf.
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Starts at the last byte, the highest: 44 AC 00 00 gives 0xAC44, or 44100. The cast keeps
    // bytes above 127 from being sign-extended.
    for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// From the chunk headers alone: the game names over a hundred clips at boot, and needs no samples to time them.
float SecondsOf(const std::filesystem::path& path) {
    constexpr std::size_t ByteRateOffset = 8;
    std::ifstream file(path, std::ios::binary);
    const std::string header = ReadBytes(file, 12);
    std::uint32_t bytesPerSecond = 0;
    while (header.starts_with("RIFF") && header.ends_with("WAVE")) {
        const std::string chunk = ReadBytes(file, 4);
        const std::uint32_t size = LittleEndian(ReadBytes(file, 4));
        if (!file) break;
        // 176400 bytes at 88200 a second last 2 seconds. Without a rate yet, the chunk is skipped
        // like any other.
        if (chunk == "data" && bytesPerSecond > 0)
            return static_cast<float>(static_cast<double>(size) / bytesPerSecond);
        // Chunks are padded to an even length, so a size of 5 moves on by 6. This is taken before
        // the format is read, which moves the file position.
        const std::streamoff next = file.tellg() + static_cast<std::streamoff>(size) + std::streamoff{size % 2};
        if (chunk == "fmt ") bytesPerSecond = LittleEndian(ReadBytes(file, ByteRateOffset + 4).substr(ByteRateOffset));
        file.seekg(next);
    }
    throw FormatError(path.string() + " is not a WAV file.");
}

const bool Registered = RegisterAssetLoader<AudioClip>([](const std::string& name) -> Ref<AudioClip> {
    constexpr std::string_view Folder = "sounds/";
    const std::string bareName = name.starts_with(Folder) ? name.substr(Folder.size()) : name;
    // Both spellings end at the bare name, so the clip's Name is the same either way.
    if (bareName != name) return Assets::Load<AudioClip>(bareName);
    const auto file = Assets::FindFile(std::string(Folder) + name + ".wav");
    return file ? New<AudioClip>(name, *file) : nullptr;
});

}  // namespace

// Length is computed from the member File, which must stay declared before it, since members are
// initialized in the order of their declaration.
AudioClip::AudioClip(std::string name, std::filesystem::path file)
    : Name(std::move(name)), File(std::move(file)), Length(SecondsOf(File)) {}

}  // namespace Velkor
