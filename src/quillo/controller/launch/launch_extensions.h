#pragma once

#include "base/ref.h"
#include "quillo/view/widgets/logo_view.h"

namespace Velkor::Tamsel::Pellum {
class Language;
}

namespace Velkor::Quillo::Controller {

struct LaunchExtensions {
    /// English for a language that has no logo of its own; no language leads to the Dutch one.
    static View::LogoView::Language LanguageToLogo(const Ref<Tamsel::Pellum::Language>& language);
};

}  // namespace Velkor::Quillo::Controller
