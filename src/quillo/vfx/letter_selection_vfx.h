#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// The entrance and exit of the letter roulette, and of the buttons under it.
class LetterSelectionVfx : public TweenVfx {
    REFLECTED(LetterSelectionVfx);

public:
    /// A button, which rests where it is at Setup and hides `MoveAmount` away from there.
    struct FadeConfig {
        REFLECTED(FadeConfig);

        Handle<RectTransform> UiRect;
        Handle<CanvasGroup> UiGroup;
        Vector2 MoveAmount{0, -32};
        bool HideWhenPowerupsDisabled = false;
        Vector2 OriginalPosition{0};
    };

    /// Starts the scene's animation too.
    void Setup() override;
    void StartSceneAnimation();
    void EndSceneAnimation(Action<> callback);
    void ShowButtons(Action<> onComplete = nullptr);
    void HideButtons();

private:
    static void JoinSlide(const Sequence& sequence, const FadeConfig& button, bool show);

    Handle<RectTransform> Roullete_;
    Handle<CanvasGroup> InstructionText_;
    /// The root canvas unless another is given.
    Handle<RectTransform> UiRoot_;
    std::vector<FadeConfig> FadeConfigList_;
};

/// The motions of the wheel itself.
class RoulleteVfx : public BaseVfx {
    REFLECTED(RoulleteVfx);

public:
    using BaseVfx::Setup;
    void Setup() { SlowFeedbackText_->SetAlpha(0); }
    void ShowSortedLetter();
    /// Settles the disc at an angle, the sooner the higher the tension.
    void DoOvershoot(float angle, float tension);
    void DudaOvershoot() { OvershootSeq_.Kill(); }
    void ShowSlowFeedbackText();
    void HideSlowFeedbackText();
    void ResetInteraction();
    void Flash() { RoulleteFlash_->Play(); }
    void Blast() { RoulleteBlast_->Play(); }

private:
    Handle<RectTransform> Disc_;
    Handle<Graphic> QuestionMarkText_;
    Handle<Graphic> LetterText_;
    Handle<CanvasGroup> SlowFeedbackText_;
    Handle<CanvasGroup> InstructionText_;
    Handle<ParticleSystem> RoulleteFlash_;
    Handle<ParticleSystem> RoulleteBlast_;

    Sequence SlowFeedbackTextSeq_;
    Sequence OvershootSeq_;
};

/// Throws sparks off the wheel, the more the faster it turns.
class RoulleteParticlesVfx : public Component {
    REFLECTED(RoulleteParticlesVfx);

public:
    struct ParticleEmissionSetup {
        REFLECTED(ParticleEmissionSetup);

        Handle<ParticleSystem> Particle;
        // Particles a second.
        int MinEmissionRate = 8;
        int MaxEmissionRate = 60;
        /// Reverses the particles while the wheel turns clockwise.
        bool ShouldInvertSpeed = true;
    };

private:
    void OnStart() override { PreviousRotation_ = RoulleteRect_->Angle(); }
    void OnUpdate() override;

    std::vector<ParticleEmissionSetup> ParticleSetupList_;
    Handle<RectTransform> RoulleteRect_;
    // Degrees a second.
    float MinAngularSpeed_ = 150;
    float MaxAngularSpeed_ = 1200;

    float PreviousRotation_ = 0;
};

/// The hand that shows, every few seconds, how to swipe the wheel.
class TooltipVfx : public TweenVfx {
    REFLECTED(TooltipVfx);

public:
    /// Starts the loop too.
    void Setup() override;
    void PlayAnim();
    void DudaAnim();

private:
    void HideFrames();

    Handle<RectTransform> TipRect_;
    Handle<RectTransform> IconHolder_;
    Handle<Graphic> IconFrame1_;
    Handle<Graphic> IconFrame2_;
};

}  // namespace Velkor::Quillo::Vfx
