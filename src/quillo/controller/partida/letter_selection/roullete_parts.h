#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "quillo/engine/audio/i_audio_manager.h"

namespace Velkor {
class Canvas;
}
namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::Controller {

/// Measures how fast the finger turns the wheel. Positive is counter-clockwise.
class RoulleteAngularSpeedController : public Component {
    REFLECTED(RoulleteAngularSpeedController);

public:
    void ResetHistory();
    /// Samples the disc as it stands now, with the finger at `position` in the world.
    void UpdateHistoryValues(Vector2 position);
    /// Once per fixed step.
    void UpdateAngularSpeed();
    /// +1 or -1.
    int GetDirection() const;
    /// The latest peak, which outlasts by a moment the hesitation before a release.
    float DelayedAngularSpeed() const { return DelayedAngularSpeed_; }

private:
    float TakeAngularSpeed();
    void ShowReadOuts() const;

    Handle<RectTransform> SourceObj_;
    // For tuning; a wheel may do without them.
    Handle<Engine::TextController> DebugTextSpeed_;
    Handle<Engine::TextController> DebugTextDeltaTime_;
    Handle<RectTransform> DebugSpeedBar_;
    float DebugSpeedBarMaxValue_ = 20;

    // The last samples, oldest first.
    std::vector<float> AngleHistory_;
    std::vector<float> DeltaTimeHistory_;
    std::vector<Vector2> PositionHistory_;
    float LastRecordedAngle_ = 0;
    float SpeedHoldingTime_ = 0;
    float DeltaTimeLastRecord_ = 0;
    float PreciseAngularSpeed_ = 0;
    float DelayedAngularSpeed_ = 0;
};

/// Measures how far a point of the screen is from a part of the wheel.
class RoulleteDistanceController : public Component {
    REFLECTED(RoulleteDistanceController);

public:
    void Init(const Handle<Canvas>& canvas) { Canvas_ = canvas; }
    /// Reads the safe area as it is now.
    void UpdateCavasProperties();
    /// In world units; good for comparing two points, not as a length.
    float GetDistFromObjInPoints(Vector2 position, const RectTransform& obj) const;
    /// In canvas units, for an object that is anchored to the centre of the safe area.
    float GetDistFromObjInPixels(Vector2 position, const RectTransform& obj) const;
    /// In canvas units from the safe area's bottom left corner.
    Vector2 GetFixedPosInPixels(Vector2 position) const;

private:
    Handle<RectTransform> SafeAreaRectTransform_;

    Handle<Canvas> Canvas_;
    Vector2 CanvasArea_{0};
    // The safe area's offsets from the canvas's edges.
    float CanvasBottom_ = 0;
    float CanvasTop_ = 0;
    float CanvasLeft_ = 0;
    float CanvasRight_ = 0;
};

/// The marker at the wheel's rim, which bends as a border between two letters passes and clicks as it comes free.
class RoulleteFlapController : public Component {
    REFLECTED(RoulleteFlapController);

public:
    /// In degrees: a letter's share of the wheel, and how near a border has to be to touch the flap.
    void Init(float segment, float margin, const Handle<Engine::IAudioManager>& audioManager);
    /// With `updateDirection` a flap that is already bent keeps the direction that it has.
    void UpdateFlap(bool updateDirection, int direction);

private:
    void UpdateFlapRotation(float degreesPastBorder, bool updateDirection, int direction);

    Handle<RectTransform> RoulleteDisc_;
    Handle<RectTransform> Flap_;

    Handle<Engine::IAudioManager> AudioManager_;
    float LetterSegmentAngleRange_ = 0;
    float MarginOffset_ = 0;
    int FlapRotationDirection_ = 1;
    bool CanPlayFlapSfx_ = false;
    int LastFlapSegment_ = 0;
};

}  // namespace Velkor::Quillo::Controller
