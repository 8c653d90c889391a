#pragma once

#include <array>

namespace Velkor::Quillo::Bootstrapper {

struct LocalLanguage {
    const char* Code;
    bool DefaultLanguage = false;
};

/// What is fixed about the game; everything else comes from the server.
struct QuilloConfig {
    /// The languages whose interface texts ship with the app.
    static constexpr std::array<LocalLanguage, 7> LocalLanguages{
        {{"en", true}, {"pt"}, {"es"}, {"de"}, {"fr"}, {"it"}, {"ru"}}};
};

}  // namespace Velkor::Quillo::Bootstrapper
