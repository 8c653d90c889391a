#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Vfx {
class MissionCardVfx;
}

namespace Velkor::Quillo::View {

/// A mission's card: its prize's icon, and a bar that fills as the card comes in.
class MissionCardView : public Component {
    REFLECTED(MissionCardView);

public:
    /// Its members name the layouts of the prize's icon, after "Currency/".
    NESTED_ENUM(PrizeType, Coin = 0, Xp, Gem);

    /// The card comes in `index` times 0.2 s late, and then fills to `progresso` of `total`.
    void Setup(PrizeType prize, int progresso, int total, int index);
    /// The card leaves; it stays in the scene.
    void Collect(Action<> onCollected);

    void OnValidate(std::vector<std::string>& problems) override;

private:
    void Fill(int progresso, int total);

    Handle<DsLayoutChanger> PrizeHolder_;
    Handle<DsLayoutChanger> MissionCardLayout_;
    Handle<KinematorBase> Kinem_;
    Handle<Image> FillProgress_;
    Handle<Vfx::MissionCardVfx> CompletionVfx_;
    float FillDuration_ = 0.6f;
};

/// The column of toasts that report what a match did for the missions. It comes in, and leaves by itself.
class MissionsToastsHolderView : public Component {
    REFLECTED(MissionsToastsHolderView);

public:
    void ShowToasts();

private:
    Handle<KinematorBase> HolderKinem_;
    float HideDelay_ = 4;
};

}  // namespace Velkor::Quillo::View
