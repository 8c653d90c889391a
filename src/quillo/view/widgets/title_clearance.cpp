#include "quillo/view/widgets/title_clearance.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/text/text_label.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(TitleClearance, (Component), Picture_, Clearance_);

void TitleClearance::OnStart() {
    if (Picture_->ActiveSelf()) return;
    const Handle<TextLabel> label = GetComponent<TextLabel>();
    Vector4 margin = label->Margin();
    margin.x = std::max(margin.x, Clearance_);
    margin.z = std::max(margin.z, Clearance_);
    label->SetMargin(margin);
}

}  // namespace Velkor::Quillo::View
