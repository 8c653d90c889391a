#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "quillo/controller/partida/letter_selection/roullete_parts.h"

namespace Velkor {
class Canvas;
class CanvasScaler;
class ParticleSystem;
}  // namespace Velkor
namespace Velkor::Quillo::Domain {
class RodadaSetup;
}
namespace Velkor::Quillo::View {
class RoulleteView;
}

namespace Velkor::Quillo::Controller {

/// The wheel of letters. It follows the finger; a release that is fast enough draws the round's letter at once, and
/// the wheel is then given just the speed with which friction brings it to rest there.
///
/// Angles are the disc's, in degrees: letter i is under the marker at i segments. Speeds are degrees per fixed step.
class RoulleteController : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
    REFLECTED(RoulleteController);

public:
    /// `onLetterSorted` runs once for each good spin, when its letter shows.
    void Setup(const Ref<Domain::RodadaSetup>& rodadaEmCriacao, const Handle<Engine::IAudioManager>& audioManager,
               Action<> onLetterSorted);
    /// Allows another spin.
    void ResetInteraction();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnValidate(std::vector<std::string>& problems) override;

private:
    void OnFixedUpdate() override;
    void RoulleteSpinParticleSizeFix();

    /// Around the disc's centre, as the disc stood when touched.
    float GetLookAtAngle(Vector2 screenPoint) const;
    /// In world units, without the part of the movement that led towards the centre or away from it.
    float GetDragDistance(Vector2 screenPoint) const;
    void Release(Vector2 screenPoint);
    void SetMinSpeedReached();

    float GetLinearFriction(float speed) const;
    static bool SpeedStopped(float speed);
    float GetTotalRotation(float speed) const;
    /// The speed with which the wheel stops at LetterAngle.
    float FixSpeed(float speed) const;
    float GetFixedSpeed(float speed, float extraAngle) const;

    void DoNormalSlowDown();
    void DoSortedLetterSlowDown();
    bool HasLanded();
    void CheckEndOfSlowdown();
    int DrawnLetterIndex() const;
    void Turn() { Disc_->SetAngle(Disc_->Angle() + DelayedSlowDownAngularSpeed_); }

    Handle<ParticleSystem> RoulleteSpinParticles_;
    Handle<RoulleteAngularSpeedController> RoulleteAngularSpeedController_;
    Handle<RoulleteDistanceController> RoulleteDistanceController_;
    Handle<RoulleteFlapController> RoulleteFlapController_;
    Handle<View::RoulleteView> RoulleteView_;
    Handle<Engine::TextController> SortedLetter_;
    Handle<RectTransform> Disc_;
    Handle<RectTransform> RoulleteRectTransform_;
    float ClampedSpeed_ = 0;
    /// Per step at 30 steps a second.
    float Friction_ = 0;
    /// The share of its speed that a wheel spun too slowly loses in a second.
    float SlowFriction_ = 0;
    /// Friction grows by one step for each band of speeds this wide.
    float FrictionMultiplierIndex_ = 0;
    float MinAngularSpeed_ = 0;
    // A touch that lasts no longer than this many seconds and covers this many world units is a flick, which always
    // counts.
    float MinHoldingDuration_ = 0;
    float MinHoldingDistSpeed_ = 0;

    Ref<Domain::RodadaSetup> RodadaEmCriacao_;
    Handle<Canvas> Canvas_;
    Handle<CanvasScaler> VCanvasScaler_;
    std::vector<std::string> Letras_;
    Action<> OnLetterSorted_;
    float LetterSegmentAngleRange_ = 0;
    float FixedFps_ = 0;
    float NormalizedFriction_ = 0;
    /// On the screen.
    Vector2 DiscPointPosition_{0};

    // The touch.
    bool Interactable_ = false;
    bool IsReleased_ = true;
    float PointerDownTime_ = 0;
    Vector2 PointerDownPos_{0};
    float PointerDownDistFromCenter_ = 0;
    float StartingDiscAngle_ = 0;
    float StartingClickedAngle_ = 0;

    // The motion after it: coasting to no purpose, or landing on the drawn letter.
    bool NormalSlowDown_ = false;
    bool SlowDown_ = false;
    float DelayedSlowDownAngularSpeed_ = 0;
    int OnUpDirection_ = 1;
    bool LetraFoiSorteada_ = false;
    /// This spin has drawn a letter, which shows once the wheel rests.
    bool MinSpeedReached_ = false;
    float LetterAngle_ = 0;
    /// 0 until it has been measured.
    float LastAngleDistFromLetterAngle_ = 0;
};

}  // namespace Velkor::Quillo::Controller
