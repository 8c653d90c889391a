#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class HorizontalLayoutGroup;
}

namespace Velkor::Quillo::Vfx {
class LadderSceneVfx;
}

namespace Velkor::Quillo::View {

class QuilloScrollRectView;

/// Pages through a ladder's challengers, moving their cards and their tracks together. Both holders are anchored to
/// the two sides of the screen, so the x of their size delta is the distance that they can travel.
class LadderSceneView : public Component {
    REFLECTED(LadderSceneView);

public:
    /// `onEndScroll` is given the page that a drag asks for.
    void Setup(int stepsAmount, Action<int> onEndScroll);
    /// With `snap` the page is placed at once, and `onComplete` is not called.
    void ShowNextStep(int step, bool snap, Action<> onComplete = nullptr);

private:
    void OnScrolled(Vector2 position);
    void SnapToPage();

    Handle<QuilloScrollRectView> ScrollRect_;
    Handle<RectTransform> ChallengerCard_;
    Handle<HorizontalLayoutGroup> ChallengersLayout_;
    Handle<RectTransform> ChallengersInfoScreenHolder_;
    Handle<RectTransform> ProgressionHolder_;
    Handle<RectTransform> CanvasRectTransform_;
    Handle<Vfx::LadderSceneVfx> LadderSceneVfx_;

    float ChallengersHolderMovingWidth_ = 0;
    float ProgressionHolderMovingWidth_ = 0;
    float PreviousDragPosition_ = 0;
    int Direction_ = 1;
    /// The distance between two pages of the row.
    float MoveRange_ = 0;
    int StepsAmount_ = 0;
    Action<int> OnEndScroll_;
};

/// The picture of the modal that explains the ladder.
class LadderInfoPopUpView : public Component {
    REFLECTED(LadderInfoPopUpView);

public:
    NESTED_ENUM(PopUpInfo, Info1 = 0, Info2, Info3);

    void SetInfoLayout(PopUpInfo popUp);

private:
    Handle<KinematorBase> PopUp_;
    Handle<Image> MainImage_;
    std::vector<Ref<Sprite>> InfoImages_;
};

}  // namespace Velkor::Quillo::View
