/*
 * Supplies the wheel's speed reading, its distance conversions and its moving marker. Angle
 * samples come in as the disc is turned, and a separate fixed-step update makes them into a speed
 * that holds its peak briefly and then fades. The distance code works from a cached copy of the
 * safe area, so that copy has to be refreshed before canvas units are asked for. The marker goes
 * by the disc's angle, whatever is turning the disc, and decides from it when to bend and when to
 * click.
 */
#include "quillo/controller/partida/letter_selection/roullete_parts.h"

#include <cmath>

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/rounding.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/time.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(RoulleteAngularSpeedController, (Component), SourceObj_, (DebugTextSpeed_, Optional),
            (DebugTextDeltaTime_, Optional), (DebugSpeedBar_, Optional), DebugSpeedBarMaxValue_);
FIELD_TABLE(RoulleteDistanceController, (Component), SafeAreaRectTransform_);
FIELD_TABLE(RoulleteFlapController, (Component), RoulleteDisc_, Flap_);

namespace {

/// From degrees a second to about the degrees a step at which the wheel moves.
constexpr float SpeedScale = 0.01f;
constexpr float SpeedHoldSeconds = 0.2f;
constexpr float SpeedDecayPerSecond = 10;
/// Samples kept of the angle, the time between them and the finger.
constexpr size_t HistoryLength = 2;

constexpr float FlapBendDegrees = 40;
/// The share of a border's passage over which the flap goes on bending.
constexpr float FlapBendingShare = 0.7f;

template <typename T>
void Keep(std::vector<T>& history, T sample) {
    history.push_back(sample);
    if (history.size() > HistoryLength) history.erase(history.begin());
}

}  // namespace

void RoulleteAngularSpeedController::ResetHistory() {
    AngleHistory_.clear();
    DeltaTimeHistory_.clear();
    PositionHistory_.clear();
    DeltaTimeLastRecord_ = Time::Now();
}

void RoulleteAngularSpeedController::UpdateHistoryValues(Vector2 position) {
    const float elapsed = Time::Now() - DeltaTimeLastRecord_;
    // The three histories grow and shrink together; TakeAngularSpeed checks only the size of the
    // angles before it indexes the times.
    Keep(AngleHistory_, SourceObj_->Angle());
    Keep(DeltaTimeHistory_, elapsed);
    Keep(PositionHistory_, position);
    if (DebugTextDeltaTime_) DebugTextDeltaTime_->SetText(fmt::format("Drag delta Time: {:.4f}", elapsed));
    DeltaTimeLastRecord_ = Time::Now();
}

int RoulleteAngularSpeedController::GetDirection() const {
    return AngleHistory_.size() < HistoryLength || DeltaAngle(AngleHistory_[0], AngleHistory_[1]) > 0 ? 1 : -1;
}

float RoulleteAngularSpeedController::TakeAngularSpeed() {
    // A step without a new angle yields 0, so one pair of samples is not counted twice and the
    // peak in UpdateAngularSpeed can fade.
    if (AngleHistory_.size() < HistoryLength || AngleHistory_[1] == LastRecordedAngle_) return 0;
    LastRecordedAngle_ = AngleHistory_[1];
    const float seconds = DeltaTimeHistory_[0] + DeltaTimeHistory_[1];
    // Samples of one and the same frame tell no speed.
    return seconds > 0 ? DeltaAngle(AngleHistory_[0], AngleHistory_[1]) / seconds * SpeedScale : 0;
}

void RoulleteAngularSpeedController::UpdateAngularSpeed() {
    PreciseAngularSpeed_ = TakeAngularSpeed();
    // Magnitudes are compared, so a faster turn the other way takes over at once, sign included. A
    // peak that has outlived its hold shrinks by a share per step: with steps of 0.02 seconds, 5
    // becomes 4 and then 3.2.
    if (std::abs(PreciseAngularSpeed_) >= std::abs(DelayedAngularSpeed_)) {
        DelayedAngularSpeed_ = PreciseAngularSpeed_;
        SpeedHoldingTime_ = Time::Now();
    } else if (Time::Now() - SpeedHoldingTime_ > SpeedHoldSeconds) {
        DelayedAngularSpeed_ = Lerp(DelayedAngularSpeed_, 0.f, Time::FixedDeltaTime * SpeedDecayPerSecond);
    }
    ShowReadOuts();
}

void RoulleteAngularSpeedController::ShowReadOuts() const {
    const float speed = std::abs(DelayedAngularSpeed_);
    if (DebugTextSpeed_) DebugTextSpeed_->SetText(fmt::format("Speed: {:.2f}", speed));
    if (DebugSpeedBar_) DebugSpeedBar_->SetLocalScale({1, speed / DebugSpeedBarMaxValue_, 1});
}

void RoulleteDistanceController::UpdateCavasProperties() {
    CanvasArea_ = SafeAreaRectTransform_->Size();
    CanvasLeft_ = SafeAreaRectTransform_->OffsetMin().x;
    CanvasBottom_ = SafeAreaRectTransform_->OffsetMin().y;
    CanvasRight_ = SafeAreaRectTransform_->OffsetMax().x;
    CanvasTop_ = SafeAreaRectTransform_->OffsetMax().y;
}

float RoulleteDistanceController::GetDistFromObjInPoints(Vector2 position, const RectTransform& obj) const {
    const Viewpoint view = Canvas_->View();
    const Vector2 centre = view.WorldToScreen(obj.Position());
    // Folds the point over the centre, so that its side does not matter: around (500, 800), both
    // (400, 900) and (600, 700) become (600, 900).
    const Vector3 world = view.ScreenToWorld(centre + glm::abs(centre - position));
    return glm::length(Vector2(world.x, world.y - 1));
}

float RoulleteDistanceController::GetDistFromObjInPixels(Vector2 position, const RectTransform& obj) const {
    return glm::distance(GetFixedPosInPixels(position), obj.AnchoredPosition() + CanvasArea_ / 2.f);
}

Vector2 RoulleteDistanceController::GetFixedPosInPixels(Vector2 position) const {
    // A finger beyond the screen counts as on its edge. The brackets below give the whole canvas:
    // with left 50, area 920 and right -30 that is 1000, so the middle of the screen becomes 500 -
    // 50 = 450.
    const Vector2 viewport = glm::clamp(position / Canvas_->View().PixelSize, 0.f, 1.f);
    return {viewport.x * (CanvasLeft_ + CanvasArea_.x - CanvasRight_) - CanvasLeft_,
            viewport.y * (CanvasBottom_ + CanvasArea_.y - CanvasTop_) - CanvasBottom_};
}

void RoulleteFlapController::Init(float segment, float margin, const Handle<Engine::IAudioManager>& audioManager) {
    LetterSegmentAngleRange_ = segment;
    MarginOffset_ = margin;
    AudioManager_ = audioManager;
    CanPlayFlapSfx_ = false;
}

void RoulleteFlapController::UpdateFlap(bool updateDirection, int direction) {
    const float angle = RoulleteDisc_->Angle();
    const float half = LetterSegmentAngleRange_ / 2;
    // Letters sit at whole segments and borders halfway between them: with segments of 15 degrees,
    // an angle of 52 gives 7 - 7.5, half a degree short of a border.
    const float pastBorder = Repeat(angle, LetterSegmentAngleRange_) - half;
    if (std::abs(pastBorder) <= MarginOffset_) return UpdateFlapRotation(pastBorder, updateDirection, direction);

    Flap_->SetAngle(0);
    const int segment = angle > 360 - half ? 0 : FloorToInt((angle + half) / LetterSegmentAngleRange_);
    // Besides a flap that comes free, a new segment clicks too, since a fast wheel can leap the
    // margin in one step without bending the flap.
    if (!CanPlayFlapSfx_ && segment == LastFlapSegment_) return;
    LastFlapSegment_ = segment;
    CanPlayFlapSfx_ = false;
    AudioManager_->PlayNextRoletaFlapSfx();
}

void RoulleteFlapController::UpdateFlapRotation(float degreesPastBorder, bool updateDirection, int direction) {
    if (!updateDirection || Flap_->Angle() == 0) FlapRotationDirection_ = direction;
    // The passage runs from 0 to 1 in the direction of turning. With a margin of 2, one degree
    // short of the border and direction 1, `ahead` is 0.75 and `passed` 0.25, which bends the flap
    // to about -14 degrees.
    const float ahead = std::abs(degreesPastBorder - MarginOffset_) / (2 * MarginOffset_);
    const float passed = FlapRotationDirection_ < 0 ? ahead : 1 - ahead;
    // Later in the passage the flap keeps its last bend until the border leaves the margin, where
    // UpdateFlap straightens it.
    if (passed <= 0 || passed >= FlapBendingShare) return;
    Flap_->SetAngle(-FlapBendDegrees * static_cast<float>(FlapRotationDirection_) * passed / FlapBendingShare);
    CanPlayFlapSfx_ = true;
}

}  // namespace Velkor::Quillo::Controller
