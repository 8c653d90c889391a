#pragma once

#include <vector>

#include "quillo/view/premio/icon_setup_view.h"

namespace Velkor::Quillo::View {

/// The large chest that opens on the prize overlay.
class PremioBoxView : public Component {
    REFLECTED(PremioBoxView);

public:
    NESTED_ENUM(BoxType, Default = 0, FinalLadder);

    struct BoxStyleConfig {
        REFLECTED(BoxStyleConfig);

        PremioBoxView::BoxType BoxType = PremioBoxView::BoxType::Default;
        Ref<Sprite> ImgBox;
        Ref<Sprite> ImgCover;
        Ref<Sprite> ImgCoverOpen01;
        Ref<Sprite> ImgCoverOpen02;
    };

    /// Nothing changes for a type without a style.
    void SetBoxType(BoxType boxType);

private:
    Handle<Image> ImgBox_;
    Handle<Image> ImgCover_;
    Handle<Image> ImgCoverOpen01_;
    Handle<Image> ImgCoverOpen02_;
    std::vector<BoxStyleConfig> BoxStyleConfigList_;
};

/// Reveals a prize, with or without a chest, and sends it on its way.
class PremioView : public Component {
    REFLECTED(PremioView);

public:
    NESTED_ENUM(PremioViewSceneType, NoChestWithButtons = 0, NoChestAutoHide, ChestWithButtons, ShopPack);

    void Setup(PremioViewSceneType type, Action<> onAutoHideComplete, bool isGoldenChest, bool hasDoubleReward);
    void Show(Action<> callback = nullptr);
    /// Plays the flights, and then hides.
    void Collect(Action<> onComplete);
    void CheckAutoHideCallback();
    /// The pose in which the prize waits while an ad runs.
    void Cancel();
    void Hide(Action<> onComplete = nullptr);

private:
    void OnDestroy() override { BorrowedChest_.Release(); }
    void UpdateChestLayout(bool isGoldenChest);
    void PrepareChestFlight();
    void AimChestBack();
    KinemationPreset RevealPreset() const;
    void Play(KinemationPreset preset, const Action<>& callback);

    Handle<KinematorBase> PremioKinem_;
    Handle<KinematorBase> ButtonsKinem_;
    Handle<PremioBoxView> PremioBoxView_;
    // The small chest that flies in from the screen behind.
    Handle<CanvasGroup> ChestCanvasGroup_;
    Handle<BagItem> ChestBagItem_;
    Handle<KinematorBase> ChestKinem_;
    Handle<GameObject> ChestToTarget_;
    Handle<ChestIconSetupView> ChestIconSetupView_;

    Action<> AutoHideComplete_;
    PremioViewSceneType PremioViewSceneType_ = PremioViewSceneType::NoChestWithButtons;
    Handle<BagItem> ChestFromBagItem_;
    ScopeGuard BorrowedChest_;
    bool HasChestBagItemAnimation_ = false;
    bool HasDoubleReward_ = false;
};

}  // namespace Velkor::Quillo::View
