/*
 * Picks the logo for a language by searching a short table of codes, with English as the fallback.
 */
#include "quillo/controller/launch/launch_extensions.h"

#include <string_view>
#include <utility>

#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Controller {

View::LogoView::Language LaunchExtensions::LanguageToLogo(const Ref<Tamsel::Pellum::Language>& language) {
    using enum View::LogoView::Language;
    constexpr std::pair<std::string_view, View::LogoView::Language> Logos[] = {
        {"pt", Portuguese}, {"es", Spanish}, {"de", German}, {"fr", French}, {"it", Italian}, {"ru", Russian}};
    for (const auto& [code, logo] : Logos) {
        // The whole code must match: "pt" gives Portuguese, while "pt-BR" would end at English.
        if (language->Code == code) return logo;
    }
    return English;
}

}  // namespace Velkor::Quillo::Controller
