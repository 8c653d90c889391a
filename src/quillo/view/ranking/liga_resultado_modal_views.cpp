/*
 * Adjusts two league result pop-ups: one switches between two named layouts, the other removes its
 * prize section.
 */
#include "quillo/view/ranking/liga_resultado_modal_views.h"

#include "base/field_table.h"
#include "engine/layout/layout_element.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(MantidoLigaResultadoModalView, (Component), DsLayoutChanger_);
FIELD_TABLE(PromovidoLigaResultadoModalView, (Component), PrizesRectTransform_, PrizeTextObject_, LayoutElement_,
            NoRewardLayoutElementHeight_);

void MantidoLigaResultadoModalView::SetLayout(bool mantidoMaster) {
    DsLayoutChanger_->ChangeTo(mantidoMaster ? "MantidoMaster" : "MantidoNormal");
}

void MantidoLigaResultadoModalView::OnValidate(std::vector<std::string>& problems) {
    // Must list the same names that SetLayout passes.
    RequireLayouts(problems, DsLayoutChanger_, {"MantidoMaster", "MantidoNormal"});
}

void PromovidoLigaResultadoModalView::SetNoReward() {
    PrizeTextObject_->SetActive(false);
    PrizesRectTransform_->SetActive(false);
    // With the prizes hidden, the minimum height comes from the configured field, not from a
    // calculation.
    LayoutElement_->SetMinHeight(NoRewardLayoutElementHeight_);
}

}  // namespace Velkor::Quillo::View
