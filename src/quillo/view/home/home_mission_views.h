#pragma once

#include <string>

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Tamsel::Corvex::GlimFx {
class GlimFxMaterialLayer;
}

namespace Velkor::Quillo::Vfx {
class CollectiblePrizeIconVfx;
class MissionCardVfx;
}  // namespace Velkor::Quillo::Vfx

namespace Velkor::Quillo::View {

class SkinIconView;

/// How the missions' card asks for attention.
class MissionsButtonCardView : public Component {
    REFLECTED(MissionsButtonCardView);

public:
    /// After a second, when the card has entered.
    void ShowHighlight();
    /// It leaves again by itself.
    void ShowTooltip();
    void HideTooltip();

private:
    void ShowHighlightDelayed();

    Handle<KinematorBase> TooltipKinemator_;
    float ShowTooltipTimer_ = 3;
    Handle<KinematorBase> HighlightKinem_;
    Handle<Tamsel::Corvex::GlimFx::GlimFxMaterialLayer> GlimFxMaterialLayer_;
};

/// The toast that reports a mission's progress.
class MissionToastView : public Component {
    REFLECTED(MissionToastView);

public:
    /// From 0 to 1.
    void Setup(float percentage);
    void Hide();

private:
    Handle<Image> FillImage_;
    Handle<Vfx::MissionCardVfx> FillVfx_;
    float FillDuration_ = 1;
    Handle<KinematorBase> ToastKinem_;
};

/// A collectible among prizes, which pops in on ShowIcon.
class CollectiblePrizeIconView : public Component {
    REFLECTED(CollectiblePrizeIconView);

public:
    Handle<CollectiblePrizeIconView> Setup(const std::string& skinId, bool showPlus);
    void ShowIcon();

private:
    Handle<RectTransform> IconHolderRectTransform_;
    Handle<GameObject> PlusIcon_;
    Handle<Vfx::CollectiblePrizeIconVfx> CollectiblePrizeIconVfx_;
    Handle<SkinIconView> SkinIconView_;
};

}  // namespace Velkor::Quillo::View
