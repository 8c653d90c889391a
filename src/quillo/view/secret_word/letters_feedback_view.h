#pragma once

#include "base/enum.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

/// One letter of the alphabet strip.
class LetterSlotView : public Component {
    REFLECTED(LetterSlotView);

public:
    NESTED_ENUM(State, None = 0, Active, Inactive);

    void Setup(std::string letter);
    /// Tells whether the state changed. A negative delay skips the animation.
    bool UpdateState(State state, float delay);
    State CurrentState() const { return CurrentState_; }

    void OnValidate(std::vector<std::string>& problems) override;

private:
    void Restyle();

    Handle<DsLayoutChanger> DsLayoutChanger_;
    Handle<TextLabel> Label_;
    Handle<KinematorBase> Kinemator_;
    State CurrentState_ = State::None;
    std::string Letter_;
};

/// The alphabet, in which the letters that can no longer begin the secret word go grey.
class LettersFeedbackView : public Component {
    REFLECTED(LettersFeedbackView);

public:
    void Setup(std::vector<std::string> letters, const std::string& correctLetter);
    /// For a guess that begins with `letter` and lies `position` words from the secret word.
    void UpdateLetter(const std::string& letter, int position);

private:
    void RuleOutBelow(int index);
    void RuleOutAbove(int index);
    /// One after another, from the slot that is given first.
    void RuleOut(std::vector<Handle<LetterSlotView>> slots) const;

    Handle<LetterSlotView> SlotTemplate_;
    Handle<RectTransform> LetterSlotsHolder_;
    /// From the far ends of the strip inwards.
    bool InvertAnim_ = false;
    std::vector<Handle<LetterSlotView>> LetterSlotViewList_;
    std::vector<std::string> Letters_;
    int CorrectLetterIndex_ = -1;
};

}  // namespace Velkor::Quillo::View
