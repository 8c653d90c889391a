/*
 * Arranges the pop-up's buttons by preset: the confirm button is anchored at x 1 beside a cancel
 * button, and at 0.8 when it stands alone.
 */
#include "quillo/view/profile/pop_up_block_player_view.h"

#include "base/field_table.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(PopUpBlockPlayerView, (Component), PopUpPreset, CancelButton_, ConfirmButton_, (Art_, Optional));

void PopUpBlockPlayerView::SetLayout(BlockPreset preset) {
    PopUpPreset = preset;
    const bool asking = preset != BlockPreset::BlockSuccesful;
    const float anchorX = asking ? 1 : 0.8f;
    CancelButton_->SetActive(asking);
    // Only x moves; both y anchors are kept.
    ConfirmButton_->SetAnchors({anchorX, ConfirmButton_->AnchorMin().y}, {anchorX, ConfirmButton_->AnchorMax().y});
    if (Art_ && preset == BlockPreset::ReportBlock) Art_->SetActive(false);
}

}  // namespace Velkor::Quillo::View
