#pragma once

#include <string>
#include <vector>

#include "driver/script.h"
#include "engine/scene/game_object.h"

namespace Velkor::Drive {

/// What a script points at: a text in double quotes, or a name. A name can be narrowed by names above it, with any
/// levels left out ("Dialog/Close"), by its place among active siblings of that name, from 1 ("Row[3]/Title"), and by
/// an object of a name that is not active inside it ("Row[!Tick]" is a row without a tick showing).
class Target {
public:
    explicit Target(Arguments& arguments);

    /// As the script wrote it.
    std::string ToString() const;
    /// All that match, hidden and inactive ones too, in the order of the scenes and their trees.
    std::vector<GameObject*> Matches() const;

private:
    struct Step {
        std::string Name;
        int Place = 0;
        std::string Without;
    };

    static Step ParseStep(const std::string& text);
    static bool Fits(const Step& step, const GameObject& object);
    bool Fits(const GameObject& object) const;
    void Collect(GameObject& object, std::vector<GameObject*>& matches) const;

    bool IsText_;
    std::string Text_;
    std::vector<Step> Path_;
};

/// What a label shows, on one line.
std::string TextOf(const GameObject& object);
/// Whole texts are compared, without regard to case; '*' in the pattern stands for anything.
bool MatchesText(const std::string& text, const std::string& pattern);

}  // namespace Velkor::Drive
