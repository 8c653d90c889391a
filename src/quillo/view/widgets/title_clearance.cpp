#include "quillo/view/widgets/title_clearance.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/text/text_label.h"

namespace Velkor::Quillo::View {
namespace {

/// The most that a title beside the button shrinks to stay on one line: a ninth of its size.
constexpr float SmallestShrink = 0.9f;

}  // namespace

// A screen may take any of the three out of its dialog.
FIELD_TABLE(TitleClearance, (Component), (Title_, Optional), (Picture_, Optional), (CloseButton_, Optional),
            Clearance_);

void TitleClearance::OnStart() {
    if (!Title_) return;
    AuthoredMargin_ = Title_->Margin();
    AuthoredWrapping_ = Title_->WordWrapping();
    Arrange();
}

void TitleClearance::OnEnable() {
    if (HasStarted() && Title_) Arrange();
}

void TitleClearance::OnChildrenChanged() {
    if (HasStarted() && Title_) Arrange();
}

// The title's text and width are known only once its screen has filled it and laid it out.
void TitleClearance::OnLateUpdate() {
    if (!HasStarted() || !Title_) return;
    if (Title_->Text() != ArrangedText_ || Title_->GetTransform()->Width() != ArrangedWidth_) Arrange();
}

void TitleClearance::Arrange() {
    Vector4 margin = AuthoredMargin_;
    const bool besideButton = CloseButton_ && CloseButton_->ActiveSelf();
    const bool belowPicture = Picture_ && Picture_->ActiveSelf();
    const bool cleared = besideButton && !belowPicture;
    if (cleared) {
        margin.x = std::max(margin.x, Clearance_);
        margin.z = std::max(margin.z, Clearance_);
    }
    Title_->SetMargin(margin);
    ArrangedText_ = Title_->Text();
    ArrangedWidth_ = Title_->GetTransform()->Width();

    const float room = ArrangedWidth_ - margin.x - margin.z;
    const float line = Title_->PreferredSize(0) - margin.x - margin.z;
    const bool nearlyFits = room > 0 && line * SmallestShrink <= room;
    Title_->SetWordWrapping(cleared && nearlyFits ? false : AuthoredWrapping_);
}

}  // namespace Velkor::Quillo::View
