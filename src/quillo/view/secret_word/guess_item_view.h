#pragma once

#include "base/enum.h"
#include "quillo/view/widgets/view_types.h"
#include "tamsel/corvex/design_system/ds_components.h"

namespace Velkor::Tamsel::Corvex {
class BagItem;
class DsImageSolid;
}  // namespace Velkor::Tamsel::Corvex

namespace Velkor::Quillo::View {

/// A row of the list of guesses: coloured by closeness, with an arrow towards the secret word.
class GuessItemView : public Component {
    REFLECTED(GuessItemView);

public:
    NESTED_ENUM(GuessStatus, Unknown = 0, Far, OnTheWay, Near, Correct);

    /// `position` is the guess's distance from the secret word, negative before it.
    void Init(GuessStatus status, int position);
    /// The row keeps its place among its siblings until UpdateOrder.
    void SetIndex(int index, bool animate, Action<> onComplete);
    void UpdateOrder();

    void Select();
    void UnSelect();
    void DuplicateFeedback();
    /// Makes the row the target of the next flying copy.
    void CanReceiveFeedback();

    // The faces of the secret word's own row.
    void PrepareInitialGuess();
    void PrepareInitialGuessHint();
    void PrepareInitialGuessRight();
    void PrepareInitialGuessWrong();

    void OnValidate(std::vector<std::string>& problems) override;

private:
    using ColorPreset = Tamsel::Corvex::DsColorComponent;

    void AnimateToNewIndex(int newIndex, Action<> onComplete);
    void ShowAnswered();
    void Fill(GuessStatus status);

    Handle<DsLayoutChanger> GuessTextLayout_;
    Handle<KinematorBase> GuessItemKinemator_;
    Handle<KinematorBase> ContentKinemator_;
    Handle<RectTransform> ContentRectTransform_;
    Handle<DsLayoutChanger> ArrowLayoutChanger_;
    Handle<Tamsel::Corvex::DsImageSolid> Background_;
    Handle<Tamsel::Corvex::BagItem> BagItem_;
    Handle<Tamsel::Corvex::DsImageSolid> CurrentSelection_;
    ColorPreset ColorFar_;
    ColorPreset ColorOnTheWay_;
    ColorPreset ColorNear_;
    ColorPreset ColorCorrect_;
    ColorPreset SelectionColorIncorrect_;
    int CurrentIndex_ = 0;
};

}  // namespace Velkor::Quillo::View
