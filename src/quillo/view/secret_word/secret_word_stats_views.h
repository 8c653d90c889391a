#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Vfx {
class ProgressionUnitVfx;
}

namespace Velkor::Quillo::View {

/// The bar of the guesses of one closeness.
class SecretWordStatsView : public Component {
    REFLECTED(SecretWordStatsView);

public:
    /// Both take a fraction from 0 to 1.
    void FillStats(float fillPercentage);
    void FillStatsNoAnimation(float fillPercentage);

private:
    Handle<RectTransform> FillBarRect_;
    Handle<Vfx::ProgressionUnitVfx> ProgressionVfx_;
    float FillDuration_ = 1;
};

/// The three bars of the result screen.
class SecretWordStatsHolderView : public Component {
    REFLECTED(SecretWordStatsHolderView);

public:
    void Setup(float nearPercentage, float onTheWayPercentage, float farPercentage);

private:
    Handle<SecretWordStatsView> NearGuessesView_;
    Handle<SecretWordStatsView> OnTheWayGuessesView_;
    Handle<SecretWordStatsView> FarGuessesView_;
};

/// The picture and the three bars of the poster that the player shares.
class SecretWordShareScreenView : public Component {
    REFLECTED(SecretWordShareScreenView);

public:
    void Setup(bool playerWon, float nearPercentage, float onTheWayPercentage, float farPercentage);

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<DsLayoutChanger> IllustrationLayoutChanger_;
    Handle<SecretWordStatsView> NearStatsBar_;
    Handle<SecretWordStatsView> OnTheWayStatsBar_;
    Handle<SecretWordStatsView> FarStatsBar_;
};

}  // namespace Velkor::Quillo::View
