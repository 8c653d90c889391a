/*
 * Puts the sprite configured for a language on the logo image, then plays the intro if a kinemator
 * is set.
 */
#include "quillo/view/widgets/logo_view.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/field_table.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(LogoView::LogoConfig, (), LogoLanguage, Logo);
FIELD_TABLE(LogoView, (Component), LogoConfigList_, LogoImage_, (Kinemator_, Optional));

void LogoView::SetLogo(Language language) {
    const auto config = std::ranges::find(LogoConfigList_, language, &LogoConfig::LogoLanguage);
    // The first entry for a language wins; the intro below plays even when none matches.
    if (config != LogoConfigList_.end()) LogoImage_->SetSprite(config->Logo);
    if (Kinemator_) Kinemator_->PlayAnimation(KinemationPreset::Intro);
}

}  // namespace Velkor::Quillo::View
