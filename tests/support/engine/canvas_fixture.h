#pragma once

#include "engine/render/canvas.h"
#include "support/engine/stage_fixture.h"

namespace Velkor {

/// A stage with one canvas whose units are pixels until the screen is resized.
class CanvasFixture : public StageFixture {
protected:
    static constexpr glm::ivec2 Size{200, 200};

    CanvasFixture() {
        Screen::Current().SetSize(Size);
        Root->AddComponent<Canvas>();
        Root->AddComponent<CanvasScaler>()->SetReferenceResolution(Size);
    }

    /// An object at `rect`, measured from its parent's bottom left corner.
    Handle<GameObject> Place(Rect rect, const AnyObject& parent = nullptr) {
        const Handle<GameObject> object = GameObject::Create("Object", parent ? parent : AnyObject(Root));
        object->GetTransform()->SetState(
            {.AnchorMin = {0, 0}, .AnchorMax = {0, 0}, .SizeDelta = rect.Size(), .Position = {rect.Center(), 0}});
        return object;
    }

    template <class T>
    Handle<T> Add(Rect rect, const AnyObject& parent = nullptr) {
        return Place(rect, parent)->AddComponent<T>();
    }

    Handle<GameObject> Root = GameObject::Create("Canvas");
};

}  // namespace Velkor
