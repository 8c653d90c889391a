#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace Velkor::Testing {

/// While it lives, the variables from which a program learns its user's locale hold the given values, an empty one
/// standing for a variable that is not set; then they are as they were.
class LocaleVariables {
public:
    static constexpr std::array<const char*, 5> Names = {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME", "LANG"};
    using Values = std::array<const char*, Names.size()>;

    explicit LocaleVariables(const Values& values) {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (const char* value = std::getenv(Names[i])) saved_[i] = value;
            Set(Names[i], values[i]);
        }
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;
    ~LocaleVariables() {
        for (std::size_t i = 0; i < Names.size(); ++i) Set(Names[i], saved_[i] ? saved_[i]->c_str() : "");
    }

private:
    static void Set(const char* name, const char* value) {
        if (*value) setenv(name, value, 1);
        if (!*value) unsetenv(name);
    }

    std::array<std::optional<std::string>, Names.size()> saved_;
};

}  // namespace Velkor::Testing
