#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class LayoutElement;
class ScrollRect;
}  // namespace Velkor

namespace Velkor::Quillo::View {

/// Arranges the marathon's lobby, with or without a ranking.
class MarathonSceneView : public Component {
    REFLECTED(MarathonSceneView);

public:
    void Setup(bool isRanked, bool showWait);

private:
    Handle<LayoutElement> LogoArea_;
    Handle<LayoutElement> CenterArea_;
    Handle<GameObject> DescriptionText_;
    Handle<GameObject> PlayAgainTimer_;
    Handle<GameObject> RankingDescription_;
    Handle<ScrollRect> ScrollRanking_;
};

/// The two faces of the end of a run: the offer to go on, and the results.
class MarathonMatchResultsSceneView : public Component {
    REFLECTED(MarathonMatchResultsSceneView);

public:
    /// Enters with the offer when `showRewarded`, and with the results otherwise.
    void Setup(bool showRewarded, bool xpRoad, Action<> onComplete = nullptr);
    /// From the offer to the results. `changeButtonsLayout` runs while the buttons are out of sight.
    void ShowResults(bool xpRoad, Action<> changeButtonsLayout, Action<> onComplete);

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<KinematorBase> KinemScene_;
    Handle<GameObject> CharacterImage_;
    Handle<DsLayoutHelper> SceneLayoutHelper_;
};

/// Counts a run's points into the player's total.
class MarathonResultStatsView : public Component {
    REFLECTED(MarathonResultStatsView);

public:
    void PlayAddScore(int fromValue, int toValue, Action<int> onUpdateValue, Action<> onComplete);

private:
    Handle<KinematorBase> AddScoreKinem_;
    Handle<KinematorBase> FinalScoreKinem_;
};

/// One segment of the time strip of a shared picture.
class TimeBarShareView : public Component {
    REFLECTED(TimeBarShareView);

public:
    void SetGradientColor(float percentage);
    void SetEmptyColor();

private:
    Handle<Image> Icon_;
    Color LowerColor_;
    Color HigherColor_;
    Color EmptyColor_;
};

/// The time strip of a shared picture.
class TimeBarHolderView : public Component {
    REFLECTED(TimeBarHolderView);

public:
    void FillTimeBars(int fillAmount, int maxFillCount);

private:
    Handle<TimeBarShareView> BarTemplate_;
    Handle<RectTransform> TimeBarHolderRect_;
};

}  // namespace Velkor::Quillo::View
