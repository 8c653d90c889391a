#include "quillo/view/widgets/title_clearance.h"

#include "base/field_table.h"
#include "engine/text/text_label.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(TitleClearance, (Component), Picture_, Clearance_);

void TitleClearance::OnStart() {
    const float side = Picture_->ActiveSelf() ? 0 : Clearance_;
    GetComponent<TextLabel>()->SetMargin({side, 0, side, 0});
}

}  // namespace Velkor::Quillo::View
