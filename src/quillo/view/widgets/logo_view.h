#pragma once

#include <vector>

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Tamsel::Pellum {
class Language;
}

namespace Velkor::Quillo::View {

/// The game's logo, in the picture that a language has for it.
class LogoView : public Component {
    REFLECTED(LogoView);

public:
    NESTED_ENUM(Language, English = 0, Portuguese, Spanish, German, French, Italian, Russian, Dutch);

    struct LogoConfig {
        REFLECTED(LogoConfig);

        Language LogoLanguage = Language::English;
        Ref<Sprite> Logo;
    };

    /// A language without an entry leaves the picture as it is.
    void SetLogo(Language language);

private:
    std::vector<LogoConfig> LogoConfigList_;
    Handle<Image> LogoImage_;
    Handle<KinematorBase> Kinemator_;
};

}  // namespace Velkor::Quillo::View
