#pragma once

#include "base/enum.h"
#include "quillo/view/widgets/view_types.h"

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
    Handle<DsLayoutHelper> DsLayoutHelper_;
    Handle<KinematorBase> Kinemator_;

    bool Visible_ = false;
    Preset NewPresset_ = Preset::Default;
};

}  // namespace Velkor::Quillo::View
