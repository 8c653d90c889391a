/*
 * Hands a game mode down to the views that show it, and hides what lies beneath the lock of a
 * card. GameModeSetupView passes the mode to each view in its list, and the basic and logo views
 * turn it into the name of a layout. The lock card works apart from them: its Setup switches the
 * lock, hides or restores the siblings under it, and then asks for its material layer to be drawn
 * again.
 */
#include "quillo/view/game_mode/game_mode_views.h"

#include "base/field_table.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/glim_fx/glim_fx_material_layer.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(BaseGameModeView, (Component));
FIELD_TABLE(GameModeBasicView, (BaseGameModeView), DsLayoutChanger_, GameMode_);
FIELD_TABLE(GameModeLogoView, (BaseGameModeView), GameMode_, LayoutType_, DsLayoutChanger_);
FIELD_TABLE(GameModeSetupView, (Component), BaseGameModeViewList_);
FIELD_TABLE(UnlockableFeatureCardView, (Component), Locked_, (MaterialLayer_, Optional));

void GameModeBasicView::SetupView(GameMode gameMode) {
    GameMode_ = gameMode;
    DsLayoutChanger_->ChangeTo(gameMode);
}

void GameModeBasicView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, DsLayoutChanger_, {"Classic", "Zen"});
}

void GameModeLogoView::SetupView(GameMode gameMode) {
    GameMode_ = gameMode;
    DsLayoutChanger_->ChangeTo(EnumName(gameMode) + "/" + EnumName(LayoutType_));
}

void GameModeSetupView::SetupGameMode(GameMode gameMode) {
    for (const Handle<BaseGameModeView>& view : BaseGameModeViewList_) view->SetupView(gameMode);
}

void UnlockableFeatureCardView::Setup(bool unlocked) {
    // Stored first, because UpdateLockedMaterialLayer below reads it to decide whether there is a
    // lock to draw.
    Unlocked_ = unlocked;
    Locked_->SetActive(!unlocked);
    ShowCovered(unlocked);
    UpdateLockedMaterialLayer();
}

// A card fades in and out with its group's alpha, which every drawing takes on by itself: what the lock covers would
// show through it in the middle of an entrance.
void UnlockableFeatureCardView::ShowCovered(bool show) {
    if (show) {
        for (const Handle<GameObject>& covered : Covered_) {
            if (covered) covered->SetActive(true);
        }
        Covered_.clear();
        return;
    }
    const Handle<GameObject> face = Locked_->Parent();
    if (!face) return;
    // Only siblings that come before the lock are hidden. With the lock at index 2, children 0 and
    // 1 are looked at, and those from 3 on stay as they are.
    for (int index = 0; index < Locked_->SiblingIndex(); ++index) {
        const Handle<GameObject> covered = face->Child(index);
        // A child that is already off is not recorded, so unlocking does not switch on something
        // that was hidden for another reason. It also keeps a second locked Setup from recording
        // the same child twice.
        if (!covered->IsActiveSelf()) continue;
        covered->SetActive(false);
        Covered_.push_back(covered);
    }
}

void UnlockableFeatureCardView::UpdateLockedMaterialLayer() {
    if (Unlocked_ || !MaterialLayer_) return;
    CallAtEndOfFrame([this] { MaterialLayer_->PreRenderUpdate(); });
}

}  // namespace Velkor::Quillo::View
