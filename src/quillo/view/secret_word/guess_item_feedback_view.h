#pragma once

#include "engine/render/particle_system.h"
#include "quillo/view/secret_word/guess_item_view.h"

namespace Velkor {
class TrailRenderer;
}

namespace Velkor::Quillo::View {

/// The colours of what a flying guess leaves behind.
struct VfxColorConfig {
    REFLECTED(VfxColorConfig);

    MinMaxGradient ParticleColor;
    Gradient TrailColor;
};

/// The copy of a new guess that shows itself, and then flies to its row in the list.
class GuessItemFeedbackView : public Component {
    REFLECTED(GuessItemFeedbackView);

public:
    /// Starts the flight to the first row that is still a target, one of the children of `newParent`.
    void Setup(int position, GuessItemView::GuessStatus status, const AnyObject& newParent, Action<> onComplete,
               bool isCorrectAnswer);

private:
    void ChooseLook(GuessItemView::GuessStatus status);
    void UseLook(const VfxColorConfig& colors, KinemationPreset intro, float goToStartDelay);
    void Aim();
    Task<> Fly();

    Handle<KinematorBase> Kinem_;
    Handle<KinematorBase> IconKinem_;
    /// Only its id counts.
    Handle<Tamsel::Corvex::BagItem> GotoBagItem_;
    Handle<Tamsel::Corvex::BagItem> GuessItemViewBagItem_;
    Handle<ParticleSystem> TrailParticleSystem_;
    Handle<TrailRenderer> TrailRenderer_;
    VfxColorConfig VfxColorConfigFar_;
    VfxColorConfig VfxColorConfigOnTheWay_;
    VfxColorConfig VfxColorConfigNear_;
    VfxColorConfig VfxColorConfigCorrect_;

    Handle<Tamsel::Corvex::BagItem> FetchedGoToBagItem_;
    float GoToStartDelay_ = 0;
    KinemationPreset KinemationPresetIntro_ = KinemationPreset::Intro;
    /// The guess's distance from the secret word, whose sign picks the icon, and its closeness.
    int Position_ = 0;
    GuessItemView::GuessStatus RespostaStatus_{};
    AnyObject NewParentRectTransform_;
    Action<> OnComplete_;
    bool IsCorrectAnswer_ = false;
};

}  // namespace Velkor::Quillo::View
