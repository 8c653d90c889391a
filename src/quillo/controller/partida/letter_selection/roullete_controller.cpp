/*
 * Lets the player turn a wheel by hand and draws the letter when it is let go fast enough. The
 * letter is picked at release, not read off the wheel: `SetMinSpeedReached` draws it, then raises
 * the speed so that friction brings the disc to rest near it. A weaker release just coasts to a
 * stop and can be tried again. `OnFixedUpdate` drives both kinds of slowing down, and both end in
 * `CheckEndOfSlowdown`. After a draw the wheel is locked until `ResetInteraction`.
 */
#include "quillo/controller/partida/letter_selection/roullete_controller.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"
#include "base/random.h"
#include "base/rounding.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/time.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/drawing/rodada_conteudo.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/letter_selection/letter_selection_views.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(RoulleteController, (Component), RoulleteSpinParticles_, RoulleteAngularSpeedController_,
            RoulleteDistanceController_, RoulleteFlapController_, RoulleteView_, SortedLetter_, Disc_,
            RoulleteRectTransform_, ClampedSpeed_, Friction_, SlowFriction_, FrictionMultiplierIndex_, MinAngularSpeed_,
            MinHoldingDuration_, MinHoldingDistSpeed_);

namespace {

constexpr float FrictionStepsPerSecond = 30;
constexpr float FlapMarginDegrees = 3;
/// A finger further than this from the centre, in canvas units, has let go.
constexpr float ReleaseRadius = 350;

// Speeds.
constexpr int SlowestFlick = 5;
constexpr int FastestFlick = 7;
constexpr float LandingSpeed = 2;
constexpr float StoppedSpeed = 0.2f;
constexpr float CoastedSpeed = 0.001f;

// Shares of a letter's segment.
constexpr float MaxAimOffset = 0.3f;
constexpr float NearTarget = 0.2f;
constexpr float MaxOverrun = 0.35f;

}  // namespace

void RoulleteController::Setup(const Ref<Domain::RodadaSetup>& rodadaEmCriacao,
                               const Handle<Engine::IAudioManager>& audioManager, Action<> onLetterSorted) {
    OnLetterSorted_ = std::move(onLetterSorted);
    RodadaEmCriacao_ = rodadaEmCriacao;
    Letras_ = rodadaEmCriacao->RodadaConteudo->LanguageContent->Letras;
    VCanvasScaler_ = GetComponentInParent<CanvasScaler>();
    RoulleteSpinParticleSizeFix();
    Canvas_ = Canvas::RootOf(this);
    DiscPointPosition_ = LocalToScreen(Disc_, {0, 0});
    // There must be at least one letter. With 20 letters each segment spans 18 degrees.
    LetterSegmentAngleRange_ = 360.f / static_cast<float>(Letras_.size());
    RoulleteDistanceController_->Init(Canvas_);
    RoulleteFlapController_->Init(LetterSegmentAngleRange_, FlapMarginDegrees, audioManager);
    RoulleteView_->Setup(Letras_, audioManager);
    Interactable_ = true;
    FixedFps_ = 1 / Time::FixedDeltaTime;
    // `Friction_` is meant for 30 steps a second and is rescaled to the real rate. At 50 steps a
    // second each step takes 0.6 of it.
    NormalizedFriction_ = Friction_ * FrictionStepsPerSecond / FixedFps_;
    RoulleteSpinParticles_->SetActive(false);
}

void RoulleteController::RoulleteSpinParticleSizeFix() {
    // This multiplies the current radius, so running `Setup` twice would scale it twice. A
    // reference height of 1920 on a canvas 2400 high gives a factor of 0.8.
    RoulleteSpinParticles_->Radius *=
        VCanvasScaler_->ReferenceResolution().y / VCanvasScaler_->GetTransform()->Height();
}

void RoulleteController::ResetInteraction() {
    LetraFoiSorteada_ = MinSpeedReached_ = false;
    Interactable_ = true;
    RoulleteView_->ResetInteraction();
}

void RoulleteController::OnPointerDown(const PointerEvent& event) {
    if (!Interactable_) return;
    RoulleteView_->DudaOvershoot();
    RoulleteView_->EndTooltip();
    // A coasting wheel is still interactable, so a new press catches it and ends its slowing down
    // here.
    IsReleased_ = NormalSlowDown_ = SlowDown_ = false;
    RoulleteDistanceController_->UpdateCavasProperties();
    // The screen may have been laid out anew since the wheel was set up.
    DiscPointPosition_ = LocalToScreen(Disc_, {0, 0});
    PointerDownTime_ = Time::Now();
    PointerDownPos_ = Viewpoint::Of(Disc_).ScreenToWorld(event.Position);
    PointerDownDistFromCenter_ = RoulleteDistanceController_->GetDistFromObjInPoints(event.Position, *Disc_);
    RoulleteAngularSpeedController_->ResetHistory();
    RoulleteAngularSpeedController_->UpdateHistoryValues(PointerDownPos_);
    StartingClickedAngle_ = GetLookAtAngle(event.Position);
    StartingDiscAngle_ = Disc_->Angle();
}

void RoulleteController::OnDrag(const PointerEvent& event) {
    if (!Interactable_ || IsReleased_) return;
    // The disc turns by as much as the finger has turned about the centre since the press, the
    // other way in sign. With the press at 30, the disc at 100 and the finger now at 50, it stands
    // at 80.
    Disc_->SetAngle(StartingClickedAngle_ + StartingDiscAngle_ - GetLookAtAngle(event.Position));
    RoulleteAngularSpeedController_->UpdateHistoryValues(Viewpoint::Of(Disc_).ScreenToWorld(event.Position));
    if (RoulleteDistanceController_->GetDistFromObjInPixels(event.Position, *RoulleteRectTransform_) > ReleaseRadius) {
        Release(event.Position);
    }
}

void RoulleteController::OnPointerUp(const PointerEvent& event) {
    // `OnDrag` may have released the wheel already, when the finger strayed too far out; lifting
    // it must not release it again.
    if (Interactable_ && !IsReleased_) Release(event.Position);
}

float RoulleteController::GetLookAtAngle(Vector2 screenPoint) const {
    const Vector2 toCentre = DiscPointPosition_ - screenPoint;
    // With x as the first argument the angle is measured from the vertical: the vector (0, 1)
    // gives 0 and (1, 0) gives 90.
    return std::atan2(toCentre.x, toCentre.y) * RadiansToDegrees;
}

float RoulleteController::GetDragDistance(Vector2 screenPoint) const {
    const Vector2 world = Viewpoint::Of(Disc_).ScreenToWorld(screenPoint);
    const float fromCentre = RoulleteDistanceController_->GetDistFromObjInPoints(screenPoint, *Disc_);
    // Movement towards or away from the centre is taken off, which leaves roughly the movement
    // around the wheel. A straight pull outwards of 50 counts as 0.
    return glm::distance(PointerDownPos_, world) - std::abs(fromCentre - PointerDownDistFromCenter_);
}

void RoulleteController::Release(Vector2 screenPoint) {
    IsReleased_ = true;
    float& speed = DelayedSlowDownAngularSpeed_;
    speed = RoulleteAngularSpeedController_->DelayedAngularSpeed();
    // A speed of exactly 0 counts as the negative direction.
    OnUpDirection_ = speed > 0 ? 1 : -1;

    const bool isFlick =
        Time::Now() - PointerDownTime_ <= MinHoldingDuration_ && GetDragDistance(screenPoint) >= MinHoldingDistSpeed_;
    if (isFlick && std::abs(speed) < MinAngularSpeed_) {
        // A short, quick swipe draws a letter even if its measured speed is too low; it gets a
        // whole speed from 5 to 7 in the same direction.
        speed = static_cast<float>(Random::Shared().Next(SlowestFlick, FastestFlick + 1) * OnUpDirection_);
    }
    if (isFlick || std::abs(speed) > MinAngularSpeed_) return SetMinSpeedReached();

    NormalSlowDown_ = true;
    RoulleteView_->ShowSlowFeedbackText();
    RoulleteView_->StartTooltip();
    RoulleteSpinParticles_->SetActive(false);
}

void RoulleteController::SetMinSpeedReached() {
    // The letter has to be set first, since `DrawnLetterIndex` looks it up for the target angle,
    // which `FixSpeed` needs in turn.
    RodadaEmCriacao_->SetCurrentLetter(RodadaEmCriacao_->SortearLetra());
    LetraFoiSorteada_ = true;
    // The aim is up to 0.3 of a segment past the letter's centre in the direction of travel, so
    // the wheel does not always stop dead centre. With segments of 18 degrees, letter 4 and an
    // offset of 0.2 give 75.6 degrees.
    const float offset = Random::Shared().Range(0, MaxAimOffset) * static_cast<float>(OnUpDirection_);
    LetterAngle_ = LetterSegmentAngleRange_ * (static_cast<float>(DrawnLetterIndex()) + offset);
    // The limit applies to the player's speed only; `FixSpeed` may go above it to reach the
    // letter.
    DelayedSlowDownAngularSpeed_ = FixSpeed(std::clamp(DelayedSlowDownAngularSpeed_, -ClampedSpeed_, ClampedSpeed_));
    MinSpeedReached_ = SlowDown_ = true;
    Interactable_ = false;
    RoulleteView_->HideSlowFeedbackText();
    RoulleteView_->Blast();
    RoulleteSpinParticles_->SetActive(true);
}

int RoulleteController::DrawnLetterIndex() const {
    // The drawn letter must be one of `Letras_`. If it were not, this would give their count, one
    // past the last index.
    return static_cast<int>(std::ranges::find(Letras_, RodadaEmCriacao_->Letra) - Letras_.begin());
}

float RoulleteController::GetLinearFriction(float speed) const {
    // Friction grows in bands of speed and keeps the speed's sign. With an index of 2, a speed of
    // 5 falls in band 3 and loses 0.3 of the normalized friction in a step. At speed 0 the band is
    // 0, and so is the friction.
    const float band = std::ceil(std::abs(speed) / FrictionMultiplierIndex_);
    return NormalizedFriction_ * 0.1f * (speed > 0 ? band : -band);
}

bool RoulleteController::SpeedStopped(float speed) {
    return std::abs(speed) <= StoppedSpeed;
}

float RoulleteController::GetTotalRotation(float speed) const {
    // Speeds count as degrees per step. With a friction of 1, a speed of 3 gives 3 + 2 + 1 + 0 = 6
    // degrees.
    float rotation = speed;
    while (!SpeedStopped(speed)) {
        speed -= GetLinearFriction(speed);
        rotation += speed;
    }
    return rotation;
}

float RoulleteController::FixSpeed(float speed) const {
    const float shortfall = LetterAngle_ - (Disc_->Angle() + GetTotalRotation(speed));
    // `Repeat` turns the gap into a forward distance of less than one turn. With the disc at 10, a
    // rotation of 200 and the letter at 90, the gap of -120 becomes 240 more degrees. The speed
    // must not be 0, or the loop in `GetFixedSpeed` would never cover them.
    return GetFixedSpeed(speed, Repeat(speed > 0 ? shortfall : -shortfall, 360));
}

float RoulleteController::GetFixedSpeed(float speed, float extraAngle) const {
    // The slowing down, played backwards for as many steps as cover the angle.
    speed += GetLinearFriction(speed);
    while (extraAngle > 0) {
        extraAngle -= std::abs(speed);
        speed += GetLinearFriction(speed);
    }
    return speed;
}

void RoulleteController::OnFixedUpdate() {
    // Steps may come before `Setup` has supplied the round.
    if (!RodadaEmCriacao_) return;
    RoulleteAngularSpeedController_->UpdateAngularSpeed();
    if (NormalSlowDown_) return DoNormalSlowDown();
    if (SlowDown_) return DoSortedLetterSlowDown();
    RoulleteFlapController_->UpdateFlap(true, RoulleteAngularSpeedController_->GetDirection());
}

void RoulleteController::DoNormalSlowDown() {
    RoulleteFlapController_->UpdateFlap(false, OnUpDirection_);
    Turn();
    // Each step removes a share of the speed, so it nears 0 without a definite end; hence the
    // small threshold below.
    DelayedSlowDownAngularSpeed_ = Lerp(DelayedSlowDownAngularSpeed_, 0.f, Time::FixedDeltaTime * SlowFriction_);
    if (std::abs(DelayedSlowDownAngularSpeed_) <= CoastedSpeed) CheckEndOfSlowdown();
}

void RoulleteController::DoSortedLetterSlowDown() {
    if (HasLanded()) return CheckEndOfSlowdown();
    RoulleteFlapController_->UpdateFlap(false, OnUpDirection_);
    DelayedSlowDownAngularSpeed_ -= GetLinearFriction(DelayedSlowDownAngularSpeed_);
    Turn();
}

/// Also nudges a wheel that has run out of speed short of its letter.
bool RoulleteController::HasLanded() {
    float& speed = DelayedSlowDownAngularSpeed_;
    if (std::abs(speed) >= LandingSpeed) return false;

    const float distance = std::abs(DeltaAngle(Disc_->Angle(), LetterAngle_));
    // A last distance of 0 means that none was taken yet, so the first check cannot count as
    // moving away.
    const bool movingAway = LastAngleDistFromLetterAngle_ != 0 && distance > LastAngleDistFromLetterAngle_;
    LastAngleDistFromLetterAngle_ = distance;
    // Past the letter, the wheel stops once it is more than 0.35 of a segment off, 6.3 degrees for
    // a segment of 18, or has lost its speed.
    if (movingAway) return distance > MaxOverrun * LetterSegmentAngleRange_ || SpeedStopped(speed);
    // At a standstill there is no friction left that could rock the wheel away from the letter.
    if (distance <= NearTarget * LetterSegmentAngleRange_) return speed == 0;
    if (SpeedStopped(speed)) speed += StoppedSpeed;
    return false;
}

void RoulleteController::CheckEndOfSlowdown() {
    NormalSlowDown_ = SlowDown_ = false;
    DelayedSlowDownAngularSpeed_ = 0;
    LastAngleDistFromLetterAngle_ = 0;
    RoulleteSpinParticles_->SetActive(false);

    // The remainder brings a full turn back to the first letter: at 355 degrees with segments of
    // 18, 19.7 rounds to 20 and becomes 0.
    const int nearest = RoundToInt(Disc_->Angle() / LetterSegmentAngleRange_) % static_cast<int>(Letras_.size());
    const int index = LetraFoiSorteada_ ? DrawnLetterIndex() : nearest;
    const float target = LetterSegmentAngleRange_ * static_cast<float>(index);
    const float overrun = DeltaAngle(target, Disc_->Angle()) * static_cast<float>(OnUpDirection_);
    // Measures how far the wheel ran into the last 3 degrees before the segment's edge. With
    // segments of 18 degrees the limit is 6, so an overrun of 8 leaves a tension of 2, and the
    // view plays the overshoot.
    const float tension = overrun - (LetterSegmentAngleRange_ / 2 - FlapMarginDegrees);
    if (tension > 0) RoulleteView_->DoOvershoot(target, tension);
    // No letter was drawn, so the player may try again and the callback is not called.
    if (!MinSpeedReached_) {
        Interactable_ = true;
        return;
    }

    SortedLetter_->SetText(Letras_[index]);
    RoulleteView_->ShowLetterAnim();
    OnLetterSorted_();
}

void RoulleteController::OnValidate(std::vector<std::string>& problems) {
    // The smallest of the seven stands for all of them. With a `Friction_` of 0 the speed in
    // `GetTotalRotation` would never fall and its loop would not end, and
    // `FrictionMultiplierIndex_` is a divisor.
    if (std::min({ClampedSpeed_, Friction_, SlowFriction_, FrictionMultiplierIndex_, MinAngularSpeed_,
                  MinHoldingDuration_, MinHoldingDistSpeed_}) <= 0) {
        problems.emplace_back("The wheel's speeds, frictions and thresholds must all be above 0.");
    }
}

}  // namespace Velkor::Quillo::Controller
