#pragma once

#include "engine/input/event_system.h"
#include "engine/render/canvas.h"
#include "support/engine/stage_fixture.h"

namespace Velkor {

/// A stage with a canvas whose units are pixels, and a finger and a keyboard to use on it.
class InputFixture : public StageFixture {
protected:
    /// Instantiates YAML on the canvas and lays it out.
    Handle<GameObject> Show(const std::string& yaml) {
        const Handle<GameObject> object = Spawn(yaml, Root);
        Step();
        return object;
    }

    static Vector2 CenterOf(const AnyObject& object) { return ScreenBounds(object).Center(); }

    // Each event is followed by a frame.
    void Feed(const InputEvent& input) {
        EventSystem::Current().Feed(input);
        Step();
    }
    void Press(Vector2 point) { Feed(PointerInput{PointerInput::Action::Down, point}); }
    void MoveTo(Vector2 point) { Feed(PointerInput{PointerInput::Action::Move, point}); }
    void Release() { Feed(PointerInput{PointerInput::Action::Up, EventSystem::Current().PointerPosition()}); }

    void Tap(const AnyObject& object) {
        Press(CenterOf(object));
        Release();
    }

    /// Leaves the finger down.
    void DragBy(Vector2 from, Vector2 distance, int frames = 10) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            MoveTo(from + distance * static_cast<float>(frame) / static_cast<float>(frames));
        }
    }

    void PressKey(Key key) {
        Feed(KeyInput{.Code = key});
        Feed(KeyInput{.Code = key, .IsDown = false});
    }

    const Handle<GameObject> Root = Spawn("{name: Canvas, Canvas: {}}");
};

}  // namespace Velkor
