#pragma once

#include <vector>

#include "quillo/view/widgets/game_mode.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class Material;
}

namespace Velkor::Quillo::View {

/// The pictures of one mode's card.
struct GameModeCardContent {
    REFLECTED(GameModeCardContent);

    View::GameMode GameMode = View::GameMode::Unknown;
    Ref<Sprite> GameModeLogo;
    Ref<Sprite> GameModeIcon;
    Ref<Sprite> MultiplayerIcon;
    /// Null for plain text.
    Ref<Material> TitleMaterial;
};

struct ModeCardContent {
    REFLECTED(ModeCardContent);

    std::vector<GameModeCardContent> ContentList;
};

/// A large card of the carousel of game modes.
class GameModeCardView : public Component {
    REFLECTED(GameModeCardView);

public:
    /// With `ladderIcon` the icon is left to the challenger's picture. Throws for a mode without content.
    void Setup(GameMode gameMode, bool isUnlocked, bool ladderIcon);
    void ShowInfoButton();
    void HideInfoButton();

private:
    Handle<DsLayoutChanger> DsLayoutChanger_;
    Handle<GameObject> Locked_;
    Handle<Image> GameLogo_;
    Handle<Image> GameIcon_;
    Handle<Image> MultiplayerIcon_;
    Handle<TextLabel> Title_;
    Handle<CanvasGroup> TitleGroup_;
    Ref<ModeCardContent> Content_;
    Handle<KinematorBase> InfoButton_;
};

/// The buttons below that carousel, and the text that replaces them under a locked mode.
class CenterButtonsHolderView : public Component {
    REFLECTED(CenterButtonsHolderView);

public:
    void ShowButtons(bool showTertiary);
    void HideButtons();
    void ShowLockedText();
    void HideLockedText();
    void LockedTextAttention();

private:
    Handle<KinematorBase> PrimaryButtonKinem_;
    Handle<KinematorBase> TertiaryButtonKinem_;
    Handle<KinematorBase> LockedText_;
};

class MediumCardView : public Component {
    REFLECTED(MediumCardView);

public:
    void SetLockedState(bool locked) { LockedOverlay_->SetActive(locked); }

private:
    Handle<GameObject> LockedOverlay_;
};

class MediumCardMarathonView : public Component {
    REFLECTED(MediumCardMarathonView);

public:
    void ShowTimer(bool show) { Timer_->SetActive(show); }

private:
    Handle<GameObject> Timer_;
};

}  // namespace Velkor::Quillo::View
