#pragma once

#include "base/enum.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

NAMED_ENUM(BlockPreset, ConfirmBlock = 0, BlockSuccesful, ReportBlock);

/// The buttons of the pop-up that blocks a player. Once there is nothing to cancel, the other one moves over. After a
/// report the question stands over the report's own dialog, across whose title the mascot above it would reach, so it
/// comes without; the report shows the mascot on its last page.
class PopUpBlockPlayerView : public Component {
    REFLECTED(PopUpBlockPlayerView);

public:
    void SetLayout(BlockPreset preset);

    /// The layout last set.
    BlockPreset PopUpPreset = BlockPreset::ConfirmBlock;

private:
    Handle<GameObject> CancelButton_;
    Handle<RectTransform> ConfirmButton_;
    /// The mascot above the pop-up.
    Handle<GameObject> Art_;
};

}  // namespace Velkor::Quillo::View
