#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace Velkor::Tamsel::Corvex {
class DsLayoutHelper;
class KinematorBase;
}  // namespace Velkor::Tamsel::Corvex

namespace Velkor::Quillo::View {

/// Switches the header between its layouts, and slides it in and out.
class HeaderView : public Component {
    REFLECTED(HeaderView);

public:
    NESTED_ENUM(Preset, Default = 0, BackWithTitle, BackWithTitleAndCoins, BackWithCoinsAndGems, TitleWithCoins,
                BackWithTitleAndFacebook, BackWithTitleAndEtc, LogoWithCoins, BackWithLogoAndCoins, BackWithCoinsAndXp,
                CoinsAndXp, Title, BackWithCoins, CoinsAndGems, Coins);

    /// Takes effect at the next Show.
    void ChangeHeaderLayout(Preset preset) { NewPresset_ = preset; }
    /// A bar that is up already only changes its layout, and calls back at once.
    void Show(Action<> onComplete, bool dropDown);
    void Hide(float delay);
    bool Visible() const { return Visible_; }

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<Tamsel::Corvex::DsLayoutHelper> DsLayoutHelper_;
    Handle<Tamsel::Corvex::KinematorBase> Kinemator_;

    bool Visible_ = false;
    Preset NewPresset_ = Preset::Default;
};

}  // namespace Velkor::Quillo::View
