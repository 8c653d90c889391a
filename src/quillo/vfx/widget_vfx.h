#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/rect_mask.h"
#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// Slides the in-app banner down from above the screen and back.
class BannerNotificationVfx : public BaseVfx {
    REFLECTED(BannerNotificationVfx);

public:
    void ShowAndHide(const AnyObject& panel, Action<> callback);
    void ForceHide(const AnyObject& panel, Action<> callback);

private:
    void AppendHide(const AnyObject& panel);

    TimmingConfig ShowTC_{Motion::Entrance};
    TimmingConfig StandByTC_{3.5f};
    TimmingConfig HideTC_{0.25f};

    Sequence MainSeq_;
};

/// Slides the highlight of the switch between the classic and the zen mode.
class GameModeToggleVfx : public BaseVfx {
    REFLECTED(GameModeToggleVfx);

public:
    void PrepareAnim() { Restart(MainSeq_); }
    void ToClassic();
    void ToZen();

private:
    void SlideTo(Vector4 margins);

    Handle<RectMask> BackgroundMask_;

    Sequence MainSeq_;
};

/// The refusal of a button. Call Setup and then, in the same frame, the shakes.
class ShakeVfx : public BaseVfx {
    REFLECTED(ShakeVfx);

public:
    using BaseVfx::Setup;
    /// Turns the text white, at which it rests.
    void Setup(const Handle<Graphic>& text, Action<> onComplete);
    void ShakeRotation(const AnyObject& rect);
    void ShakeColor(const Handle<Graphic>& text, Color color);

private:
    static AnimationCurve ThreeShakes();

    float ShakeDuration_ = Motion::Refusal;
    float ShakeAngle_ = 5;
    // Both end at 0, so that the shake leaves nothing behind.
    AnimationCurve ColorAnimationCurve_{{{0, 0}, {0.15f, 1, 0}, {0.8f, 1, 0}, {1, 0}}};
    AnimationCurve RotationAnimationCurve_ = ThreeShakes();

    Sequence MainSeq_;
};

/// The entrance of one item of a list.
class ShowInSequenceVfx : public BaseVfx {
    REFLECTED(ShowInSequenceVfx);

public:
    /// Ends at the anchored position (0, 0).
    void FadeinSlide(const AnyObject& rect, const Handle<CanvasGroup>& group, float duration, float delay,
                     Action<> callback = nullptr);
};

/// Twinkles pictures without end, each to a rhythm of its own.
class SparklesVfx : public BaseVfx {
    REFLECTED(SparklesVfx);

public:
    /// One twinkle, in seconds.
    struct RandomIntervalConfig {
        REFLECTED(RandomIntervalConfig);

        float ShowIntervalFrom = 0.1f;
        float ShowIntervalTo = 0.9f;
        float ShowDuration = Motion::Entrance;
        float HideIntervalFrom = 0.2f;
        float HideIntervalTo = 0.6f;
        float HideDuration = Motion::Entrance;
    };

    void StartSparkles(const Handle<Graphic>& image);

private:
    std::vector<RandomIntervalConfig> RandomIntervalConfigList_ = {{}, {}, {}};
    float LastIntervalFrom_ = 0.2f;
    float LastIntervalTo_ = 0.8f;

    std::unordered_map<Handle<Graphic>, Sequence> Twinkles_;
};

/// Scrolls a text that is too long for its place.
class TextLoopVfx : public BaseVfx {
    REFLECTED(TextLoopVfx);

public:
    /// After a pause, moves `value` units to the left, again and again.
    void Anim(const AnyObject& rect, float value);
    void ResetAnim() { MainSeq_.Kill(); }

private:
    Sequence MainSeq_;
};

/// Moves the knob of a switch in the settings.
class SettingToggleItemVfx : public BaseVfx {
    REFLECTED(SettingToggleItemVfx);

public:
    void MoveToggle(const AnyObject& knob, float x);
};

}  // namespace Velkor::Quillo::Vfx
