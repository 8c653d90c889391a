#pragma once

#include <vector>

#include "engine/math/color.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

/// A challenger's small portrait in the row above the cards.
class ChallengerIconItemView : public Component {
    REFLECTED(ChallengerIconItemView);

public:
    NESTED_ENUM(ChallengerState, Unknown = -1, Completed = 0, Current, Locked);

    /// Unknown changes nothing.
    void SetBackground(ChallengerState state);
    void SetSelected(bool selected);

private:
    void Show(Color background, bool locked, bool outlined);

    Handle<Image> CharacterBackground_;
    Handle<GameObject> Lock_;
    Handle<GameObject> Outline_;
    Handle<GameObject> SelectedPointer_;
    Color Locked_;
    Color Current_;
    Color Completed_;
};

/// A row of points that tells how hard a challenger is.
class DifficultyBarView : public Component {
    REFLECTED(DifficultyBarView);

public:
    /// A difficulty beyond the bar shows as its highest.
    void SetDifficulty(int difficulty);

    void OnValidate(std::vector<std::string>& problems) override;

private:
    std::vector<Handle<Image>> DifficultyPoints_;
    std::vector<Color> ColorByDifficulty_;
};

/// A challenger's card.
class ChallengerInfoScreenView : public Component {
    REFLECTED(ChallengerInfoScreenView);

public:
    void Setup(bool locked, int difficulty);

private:
    Color CompletedCharBgColor_;
    Color LockedCharBgColor_;
    Handle<Image> CharBg_;
    Handle<GameObject> Padlock_;
    Handle<DifficultyBarView> DifficultyView_;
};

}  // namespace Velkor::Quillo::View
