#pragma once

#include <string>
#include <vector>

#include "quillo/view/widgets/game_mode.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Tamsel::Corvex::GlimFx {
class GlimFxMaterialLayer;
}

namespace Velkor::Quillo::View {

/// Something that looks different in each game mode.
class BaseGameModeView : public Component {
    REFLECTED(BaseGameModeView);

public:
    virtual void SetupView([[maybe_unused]] GameMode gameMode) {}
};

/// Has a layout for each mode, as templates/kit/backdrop does.
class GameModeBasicView : public BaseGameModeView {
    REFLECTED(GameModeBasicView);

public:
    void SetupView(GameMode gameMode) override;
    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<DsLayoutChanger> DsLayoutChanger_;
    GameMode GameMode_ = GameMode::Unknown;
};

/// A mode's emblem in one of several shapes. Its layouts are named like "Marathon/RoundedSmall".
class GameModeLogoView : public BaseGameModeView {
    REFLECTED(GameModeLogoView);

public:
    NESTED_ENUM(layoutType, RoundedSmall = 0, RoundedMedium, ExpandedSmall, ExpandedMedium, RoundedTiny, RoundedLarge);

    /// Takes effect with the next SetupView.
    void SetupLayoutTipe(layoutType type) { LayoutType_ = type; }
    void SetupView(GameMode gameMode) override;

private:
    GameMode GameMode_ = GameMode::Unknown;
    layoutType LayoutType_ = layoutType::RoundedSmall;
    Handle<DsLayoutChanger> DsLayoutChanger_;
};

/// Switches a group of views to one mode.
class GameModeSetupView : public Component {
    REFLECTED(GameModeSetupView);

public:
    using GameMode = View::GameMode;

    void SetupGameMode(GameMode gameMode);

private:
    std::vector<Handle<BaseGameModeView>> BaseGameModeViewList_;
};

/// The lock on the card of a feature that opens with the player's level.
class UnlockableFeatureCardView : public Component {
    REFLECTED(UnlockableFeatureCardView);

public:
    void Setup(bool unlocked);
    /// Draws the locked look again over the card, once this frame has brought it up to date.
    void UpdateLockedMaterialLayer();

private:
    /// What lies under the lock is not drawn while the lock shows, and comes back as it was.
    void ShowCovered(bool show);

    Handle<GameObject> Locked_;
    std::vector<Handle<GameObject>> Covered_;
    /// A card whose lock covers it needs none.
    Handle<Tamsel::Corvex::GlimFx::GlimFxMaterialLayer> MaterialLayer_;
    bool Unlocked_ = false;
};

}  // namespace Velkor::Quillo::View
