#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/text_map.h"

namespace Velkor::Platform {

/// What the game has asked of the phone, by kind: the latest lines of each in memory, and the latest of all in a file.
/// Never put a secret in it. Any thread may add to it, since the game's log ends up here, also from workers; so it
/// never logs itself.
class PhoneRecord {
public:
    static constexpr std::size_t LinesPerKind = 1000;
    static constexpr std::size_t LongestLineBytes = 4000;
    static constexpr std::size_t LatestLinesShown = 8;
    /// A file of this size takes the place of the one before it.
    static constexpr std::streamoff LargestFileBytes = 1 << 20;

    explicit PhoneRecord(std::filesystem::path file);

    /// The line is the text, followed by " key=value" for each detail.
    void Add(const std::string& kind, std::string text, const TextMap& details = {});
    /// Oldest first.
    std::vector<std::string> Lines(const std::string& kind) const;
    /// The latest lines of that kind, oldest first, joined for a message that says what came instead of an expected
    /// line; "none" when there is none.
    std::string Latest(const std::string& kind) const;
    /// How many lines of that kind hold all of these texts.
    int Count(const std::string& kind, const std::vector<std::string>& texts = {}) const;
    /// Empties the memory, not the file.
    void Forget();

private:
    void OpenFile();
    void Write(const std::string& kind, const std::string& line);

    mutable std::mutex mutex_;
    std::filesystem::path path_;
    std::ofstream file_;
    std::map<std::string, std::deque<std::string>> lines_;
};

}  // namespace Velkor::Platform
