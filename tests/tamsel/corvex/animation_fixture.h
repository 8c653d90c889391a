/*
 * Gives animation tests a stage with a fixed frame rate, a way to start an animator from YAML, and
 * short readers for the values that animations change.
 */
#pragma once

#include <string>

#include "engine/render/canvas_group.h"
#include "support/engine/stage_fixture.h"
#include "tamsel/corvex/kinem/kinemator.h"

namespace Velkor::Tamsel::Corvex::Kinem {

class AnimationFixture : public StageFixture {
protected:
    using enum KinemationPreset;

    // At 100 frames a second a frame lasts 10 ms, so times in hundredths of a second come to whole
    // frames.
    AnimationFixture() { Stage::Current().TargetFrameRate = 100; }

    /// The first animator of that YAML, after it has started.
    Handle<KinematorBase> Start(const std::string& yaml) {
        const auto animator = Spawn<KinematorBase>(yaml);
        Step();
        return animator;
    }

    static float AlphaOf(const AnyObject& object) { return object->GetComponent<CanvasGroup>()->Alpha(); }
    static Vector2 PlaceOf(const AnyObject& object) { return object->GetTransform()->AnchoredPosition(); }
    static float ScaleOf(const AnyObject& object) { return object->GetTransform()->LocalScale().x; }

    int Completions = 0;
    // Captures the fixture, so nothing may call it after the test has ended.
    const Velkor::Action<> Count = [this] { ++Completions; };
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
