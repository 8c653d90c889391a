#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Vfx {
class CountdownVfx;
class MatchMakingVfx;
}  // namespace Velkor::Quillo::Vfx

namespace Velkor::Quillo::View {

/// Gives each player's background one half of the screen.
class MatchMakingBackgroundView : public Component {
    REFLECTED(MatchMakingBackgroundView);

public:
    void Setup();

private:
    Handle<RectTransform> BackgroundTopArea_;
    Handle<RectTransform> BackgroundBottomArea_;
    Handle<RectTransform> PlayerBackground_;
    Handle<RectTransform> OpponentBackground_;
};

class MatchMakingPlayerCardView : public Component {
    REFLECTED(MatchMakingPlayerCardView);

public:
    /// The ladder knows neither leagues nor streaks.
    void Setup(bool isLadder);

private:
    Handle<GameObject> LeagueIcon_;
    Handle<GameObject> StreakCard_;
};

/// Two cards that meet across a line. Everything is authored where it ends up.
class MatchMakingView : public Component {
    REFLECTED(MatchMakingView);

public:
    void Setup();
    void Show(Action<> callback);

private:
    Handle<Vfx::MatchMakingVfx> MatchMakingVfx_;
    Handle<MatchMakingBackgroundView> MatchMakingBackgroundView_;
    Handle<RectTransform> PlayerCard_;
    Handle<CanvasGroup> PlayerCardCanvas_;
    Vector2 PlayerCardInitialPos_{0};
    Handle<RectTransform> OpponentCard_;
    Handle<CanvasGroup> OpponentCardCanvas_;
    Vector2 OpponentCardInitialPos_{0};
    Handle<RectTransform> VersusLine_;
    Vector2 VersusLineInitialPos_{0};
    Handle<RectTransform> VersusCard_;
    Vector2 VersusCardInitialSize_{0};
    Handle<RectTransform> LoadingCard_;

    Vector2 PlayerCardFinalPos_{0};
    Vector2 OpponentCardFinalPos_{0};
    Vector2 VersusLineFinalPos_{0};
    Vector2 VersusCardFinalSize_{0};
};

/// The entrance of the countdown before a round.
class CountdownView : public Component {
    REFLECTED(CountdownView);

public:
    void Setup();
    void Show(Action<> callback);

private:
    Handle<RectTransform> Header_;
    Handle<CanvasGroup> HeaderCanvas_;
    Vector2 HeaderInitialPos_{0};
    Handle<CanvasGroup> TextCategories_;
    Handle<RectTransform> LetterBox_;
    Handle<RectTransform> Timer_;
    Handle<Vfx::CountdownVfx> CountdownVfx_;

    Vector2 HeaderFinalPos_{0};
};

}  // namespace Velkor::Quillo::View
