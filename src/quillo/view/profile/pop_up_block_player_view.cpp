#include "quillo/view/profile/pop_up_block_player_view.h"

#include "base/field_table.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(PopUpBlockPlayerView, (Component), PopUpPreset, CancelButton_, ConfirmButton_);

void PopUpBlockPlayerView::SetLayout(BlockPreset preset) {
    PopUpPreset = preset;
    const bool asking = preset != BlockPreset::BlockSuccesful;
    const float anchorX = asking ? 1 : 0.8f;
    CancelButton_->SetActive(asking);
    ConfirmButton_->SetAnchors({anchorX, ConfirmButton_->AnchorMin().y}, {anchorX, ConfirmButton_->AnchorMax().y});
}

}  // namespace Velkor::Quillo::View
