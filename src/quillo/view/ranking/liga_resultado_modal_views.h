#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class LayoutElement;
}

namespace Velkor::Quillo::View {

/// The result of a period after which the player stays in the same league.
class MantidoLigaResultadoModalView : public Component {
    REFLECTED(MantidoLigaResultadoModalView);

public:
    void SetLayout(bool mantidoMaster);
    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<DsLayoutChanger> DsLayoutChanger_;
};

/// The result of a period after which the player moves up.
class PromovidoLigaResultadoModalView : public Component {
    REFLECTED(PromovidoLigaResultadoModalView);

public:
    void SetNoReward();

private:
    Handle<RectTransform> PrizesRectTransform_;
    Handle<GameObject> PrizeTextObject_;
    Handle<LayoutElement> LayoutElement_;
    float NoRewardLayoutElementHeight_ = 0;
};

}  // namespace Velkor::Quillo::View
