/*
 * Fills the game mode cards from a content list and runs the entrances and exits of the buttons
 * and the locked text around them. A card looks its mode up in the list, hands the sprites found
 * there to its images and then sets title, lock and layout. Entrances go through one helper that
 * activates the object before its intro, while the hide methods play an outro and leave the object
 * active.
 */
#include "quillo/view/home/mode_card_views.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/text/text_label.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

namespace {

// Activation comes first, so that an object switched off earlier, as ShowButtons does with the
// tertiary button, is there for its intro.
void Introduce(const Handle<KinematorBase>& animator) {
    animator->SetActive(true);
    animator->PlayAnimation(KinemationPreset::Intro);
}

}  // namespace

FIELD_TABLE(GameModeCardContent, (), GameMode, GameModeLogo, GameModeIcon, MultiplayerIcon, TitleMaterial);
FIELD_TABLE(ModeCardContent, (), ContentList);
FIELD_TABLE(GameModeCardView, (Component), DsLayoutChanger_, Locked_, GameLogo_, GameIcon_, MultiplayerIcon_, Title_,
            TitleGroup_, (Content_, Required), InfoButton_);
FIELD_TABLE(CenterButtonsHolderView, (Component), PrimaryButtonKinem_, TertiaryButtonKinem_, LockedText_);
FIELD_TABLE(MediumCardView, (Component), LockedOverlay_);
FIELD_TABLE(MediumCardMarathonView, (Component), Timer_);

void GameModeCardView::Setup(GameMode gameMode, bool isUnlocked, bool ladderIcon) {
    // Takes the first entry for the mode if there are several. The throw comes before any widget
    // is touched, so a failed call leaves the card as it was.
    const auto content = std::ranges::find(Content_->ContentList, gameMode, &GameModeCardContent::GameMode);
    if (content == Content_->ContentList.end()) throw ArgumentOutOfRangeError("gameMode");
    MultiplayerIcon_->SetSprite(content->MultiplayerIcon);
    GameLogo_->SetSprite(content->GameModeLogo);
    if (!ladderIcon) GameIcon_->SetSprite(content->GameModeIcon);

    const bool hasTitle = gameMode != GameMode::Marathon && gameMode != GameMode::Ladder;
    // A null material leaves the label with the one it has.
    if (hasTitle && content->TitleMaterial) Title_->SetMaterial(content->TitleMaterial);
    TitleGroup_->SetAlpha(hasTitle ? 1 : 0);
    Locked_->SetActive(!isUnlocked);
    DsLayoutChanger_->ChangeTo(gameMode);
}

void GameModeCardView::ShowInfoButton() {
    Introduce(InfoButton_);
}

void GameModeCardView::HideInfoButton() {
    InfoButton_->PlayAnimation(KinemationPreset::Outro);
}

void CenterButtonsHolderView::ShowButtons(bool showTertiary) {
    Introduce(PrimaryButtonKinem_);
    // An unwanted tertiary button goes at once, without an outro. Introduce switches it on again
    // when a later call asks for it.
    if (!showTertiary) return TertiaryButtonKinem_->SetActive(false);
    Introduce(TertiaryButtonKinem_);
}

void CenterButtonsHolderView::HideButtons() {
    PrimaryButtonKinem_->PlayAnimation(KinemationPreset::Outro);
    TertiaryButtonKinem_->PlayAnimation(KinemationPreset::Outro);
}

void CenterButtonsHolderView::ShowLockedText() {
    Introduce(LockedText_);
}

void CenterButtonsHolderView::HideLockedText() {
    LockedText_->PlayAnimation(KinemationPreset::Outro);
}

void CenterButtonsHolderView::LockedTextAttention() {
    LockedText_->PlayAnimation(KinemationPreset::Attention);
}

}  // namespace Velkor::Quillo::View
