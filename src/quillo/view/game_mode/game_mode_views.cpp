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
    Unlocked_ = unlocked;
    Locked_->SetActive(!unlocked);
    UpdateLockedMaterialLayer();
}

void UnlockableFeatureCardView::UpdateLockedMaterialLayer() {
    if (Unlocked_ || !MaterialLayer_) return;
    CallAtEndOfFrame([this] { MaterialLayer_->PreRenderUpdate(); });
}

}  // namespace Velkor::Quillo::View
