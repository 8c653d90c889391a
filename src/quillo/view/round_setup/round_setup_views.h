#pragma once

#include <string>
#include <vector>

#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class HorizontalLayoutGroup;
}
namespace Velkor::Quillo::Vfx {
class RoundSetupItemVfx;
class RoundSetupVfx;
}  // namespace Velkor::Quillo::Vfx

namespace Velkor::Quillo::View {

/// One card of a category's reel.
class RoundSetupItemCardView : public Component {
    REFLECTED(RoundSetupItemCardView);

public:
    void ShowButton();
    void HideButton();
    void ShowText() { TextKinem_->PlayAnimation(KinemationPreset::Intro); }
    void HideText() { TextKinem_->PlayAnimation(KinemationPreset::Outro); }

private:
    Handle<KinematorBase> TextKinem_;
    Handle<KinematorBase> ButtonKinem_;
    Handle<CanvasGroup> CardButtonCanvasGroup_;
};

/// A category's row: a reel of cards that spins like a slot machine's. At rest it holds three, the middle one in view.
class RoundSetupItemView : public Component {
    REFLECTED(RoundSetupItemView);

public:
    NESTED_ENUM(GameplayType, Classic = 0, SecretWord);

    /// A spin travels `rightAnswerIndex` cards.
    void Setup(const Handle<RectTransform>& cardsHolder, int rightAnswerIndex, int categoryIndex, GameplayType type);
    /// With `doDelay` the rows start one after another.
    void CategoryChangeAnimation(bool doDelay, Action<> onAnimationComplete, Action<> onMoveComplete);
    void OnValidate(std::vector<std::string>& problems) override;

private:
    void ShowCardsCategoryText();
    void ResetCardsPosition();

    Handle<DsLayoutChanger> LayoutChanger_;
    Handle<HorizontalLayoutGroup> HorizontalLayout_;
    Handle<Vfx::RoundSetupItemVfx> RoundSetupItemVfx_;

    Handle<RectTransform> CategoryCardsHolder_;
    int RightAnswerIndex_ = 0;
    int CategoryIndex_ = 0;
    float CardDistance_ = 0;
};

/// The buttons under the categories, which wait for the first deal.
class RoundSetupView : public Component {
    REFLECTED(RoundSetupView);

public:
    void Setup();
    void ShowAllButtons();
    /// Blot and his speech come back above the categories.
    void ShowBlot();

private:
    Handle<Vfx::RoundSetupVfx> RoundSetupVfx_;
};

/// The panel that offers coins for an ad.
class CoinsRwdNagView : public Component {
    REFLECTED(CoinsRwdNagView);

public:
    void Show() { KinemCoinsNag_->PlayAnimation(KinemationPreset::Intro); }
    void Hide() { KinemCoinsNag_->PlayAnimation(KinemationPreset::Outro); }

private:
    Handle<KinematorBase> KinemCoinsNag_;
};

}  // namespace Velkor::Quillo::View
