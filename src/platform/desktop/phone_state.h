#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_map.h"

namespace Velkor::Platform {

/// A JSON object of texts.
std::string ToJson(const TextMap& texts);
/// Reads a JSON array of objects. A nested member is named by its path, "Data.Response". Throws FormatError, also
/// for a text nested more than 64 levels deep.
std::vector<TextMap> ParseRows(std::string_view json);

/// What one stand-in remembers from run to run, in a file that only its owner can read. Every change is written at
/// once and whole, so a killed game loses nothing, except within `Together`. A file that cannot be read counts as
/// empty.
class PhoneState {
public:
    explicit PhoneState(std::filesystem::path file);

    std::optional<std::string> Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    void Remove(const std::string& key);
    void Clear();

    /// A table under one key; empty when there is none.
    std::vector<TextMap> Rows(const std::string& key) const;
    void SetRows(const std::string& key, const std::vector<TextMap>& rows);

    /// Does the work, and writes what it changed once, as it ends, also when it throws. A kill before then loses
    /// those changes all together, as if it had come before the work.
    template <class Work>
    void Together(Work&& work) {
        ++holds_;
        try {
            std::forward<Work>(work)();
        } catch (...) {
            Release();
            throw;
        }
        Release();
    }

private:
    void Save();
    void Release();

    std::filesystem::path file_;
    TextMap values_;
    int holds_ = 0;
    bool isChanged_ = false;
};

}  // namespace Velkor::Platform
