#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class GridLayoutGroup;
class RectTransform;
}  // namespace Velkor

namespace Velkor::Quillo::Vfx {
class CollectibleDisplayVfx;
class CollectibleHolderVfx;
class EquippedFeedbackVfx;
}  // namespace Velkor::Quillo::Vfx

namespace Velkor::Quillo::View {

class DsColorView;

/// One tile of the collectibles' grid: its state, its selection and whether it is new.
class CollectibleItemView : public Component {
    REFLECTED(CollectibleItemView);

public:
    NESTED_ENUM(Status, Unknown = -1, Bloqueado = 0, Desbloqueavel, Disponivel, Equipado);
    NESTED_ENUM(UnlockType, Unknown = 0, Coins, Gems, Level, Ladder, Liga, Social);

    void ShowOutline(bool show);
    /// An unknown status leaves every icon hidden.
    void SetDisplay(Status status, UnlockType unlockType);
    void SetUnlockType(UnlockType unlockType);
    /// `firstTime` plays the entrance of the mark, else its call for attention.
    void NewCollectible(bool isNew, bool firstTime);

private:
    void HideIcons();

    Handle<GameObject> Outline_;
    Handle<GameObject> IconPadlock_;
    Handle<GameObject> IconCheck_;
    Handle<GameObject> IconGem_;
    Handle<GameObject> IconCoin_;
    Handle<DsColorView> IconBgDsColorView_;
    Handle<GameObject> NewCollectibleGodRays_;
    Handle<KinematorBase> NewCollectibleMainKinem_;
    Handle<KinematorBase> NewCollectibleShineKinem_;
};

/// The grid of one kind of collectible.
class CollectibleHolderView : public Component {
    REFLECTED(CollectibleHolderView);

public:
    /// Counts the items that fit in a row.
    void Setup();
    /// Scrolls to the row of the item.
    void GoToSelectedIndex(int index);

    int HorizontalCount() const { return HorizontalCount_; }

private:
    Handle<GridLayoutGroup> Grid_;
    Handle<Vfx::CollectibleHolderVfx> CollectibleHolderVfx_;
    Handle<RectTransform> Content_;
    int HorizontalCount_ = 1;
};

/// The selected item's display: under its examples either the buttons or how it is unlocked, or neither.
class CollectibleDisplayView : public Component {
    REFLECTED(CollectibleDisplayView);

public:
    void Setup();
    void ShowButton();
    void ShowUnlockableInfo();
    void HideAll();

private:
    void Arrange(bool moved, float buttons, float info);

    Handle<Vfx::CollectibleDisplayVfx> CollectibleDisplayVfx_;
    Handle<CanvasGroup> BtnCanvasGroup_;
    Handle<CanvasGroup> InfoCanvasGroup_;
    Handle<RectTransform> BtnHolder_;
    Handle<RectTransform> ExamplesHolder_;
    float InfoCanvasMoveAmount_ = 0;
    float ExamplesHolderResizeAmount_ = 0;
    Vector2 ExamplesHolderInitialSize_{0};
};

/// The short note that an item is now in use.
class EquippedFeedbackView : public Component {
    REFLECTED(EquippedFeedbackView);

public:
    /// From its starting place, transparent, and plays it.
    Handle<EquippedFeedbackView> Setup(Action<> onComplete);
    void PlayFeedback(Action<> onComplete);
    void HideFeedback();

private:
    Handle<RectTransform> OffsetTransform_;
    Handle<CanvasGroup> OffsetCanvasGroup_;
    Vector2 OffsetInitialPosition_{0};
    Handle<Vfx::EquippedFeedbackVfx> EquippedFeedbackVfx_;
};

}  // namespace Velkor::Quillo::View
