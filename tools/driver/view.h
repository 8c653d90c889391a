#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "driver/target.h"
#include "engine/math/rect.h"

namespace Velkor::Drive {

/// The scenes that show assets by themselves, as they are authored, where no screen gives buttons their actions.
std::set<std::string>& ScenesApart();

/// Whether the object is an enabled button that would do nothing when pressed, outside the scenes apart.
bool LeadsNowhere(const GameObject& object);

/// What is on the screen at one moment. An object is visible when a graphic on it or inside it is neither transparent,
/// masked away nor off the screen; being covered does not count. A hit area is as good as a graphic.
class View {
public:
    View();

    /// Scripts measure in canvas units from the top left corner, as a picture is read, whatever the screen's size.
    static Vector2 ToPixels(Vector2 scriptPoint);
    static Vector2 ToScript(Vector2 pixelPoint);

    /// The visible matches, in the order of the tree.
    std::vector<GameObject*> Find(const Target& target) const;
    /// All the visible objects, in the order of the scenes and their trees.
    std::vector<GameObject*> Visible() const;
    /// Pixels of a visible object at which to try the pointer, the best first.
    std::vector<Vector2> PointsOn(const GameObject& object) const;

    /// The buttons that lead nowhere and that a finger can reach.
    std::vector<std::string> ButtonsLeadingNowhere() const;

    /// A line for each visible object, with its rectangle, its text and the state of its control.
    std::string Tree() const;
    std::string Tree(const GameObject& root, int depth = 0) const;

private:
    void Collect(GameObject& object, std::vector<GameObject*>& visible) const;

    /// For each visible object, the bounds of what can be seen of it.
    std::unordered_map<const GameObject*, Rect> Seen_;
};

}  // namespace Velkor::Drive
