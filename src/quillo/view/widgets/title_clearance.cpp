#include "quillo/view/widgets/title_clearance.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/text/text_label.h"

namespace Velkor::Quillo::View {

// A screen may take any of the three out of its dialog.
FIELD_TABLE(TitleClearance, (Component), (Title_, Optional), (Picture_, Optional), (CloseButton_, Optional),
            Clearance_);

void TitleClearance::OnStart() {
    if (!Title_) return;
    AuthoredMargin_ = Title_->Margin();
    Arrange();
}

void TitleClearance::OnEnable() {
    if (HasStarted() && Title_) Arrange();
}

void TitleClearance::OnChildrenChanged() {
    if (HasStarted() && Title_) Arrange();
}

void TitleClearance::Arrange() {
    Vector4 margin = AuthoredMargin_;
    const bool besideButton = CloseButton_ && CloseButton_->ActiveSelf();
    const bool belowPicture = Picture_ && Picture_->ActiveSelf();
    if (besideButton && !belowPicture) {
        margin.x = std::max(margin.x, Clearance_);
        margin.z = std::max(margin.z, Clearance_);
    }
    Title_->SetMargin(margin);
}

}  // namespace Velkor::Quillo::View
