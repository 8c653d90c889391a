#pragma once

#include "base/enum.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Tamsel::Corvex {
class BagItem;
}

namespace Velkor::Quillo::View {

class ConsensusGridView;

/// One bar of the charge, which fills when the spark of a found word reaches it.
class ChargeBarView : public Component {
    REFLECTED(ChargeBarView);

public:
    void Setup();
    /// Whether the next spark flies here. The object itself stays active.
    void SetActive(bool value);
    void Empty(bool fast);
    void FillUp();

    Action<> OnFilledUp;

private:
    Handle<KinematorBase> KinemFillBar_;
    Handle<Tamsel::Corvex::BagItem> BagItem_;
    /// A spark that lands after the bars have been emptied fills nothing.
    bool ExpectsSpark_ = false;
};

/// The battery and its number.
class ConsensusEnergyView : public Component {
    REFLECTED(ConsensusEnergyView);

public:
    void FillBattery(bool fast);
    void EmptyBattery();
    void UpdateTextPositive(Action<> onComplete);
    /// The number turns in the same way for a loss.
    void UpdateTextNegative(Action<> onComplete) { UpdateTextPositive(std::move(onComplete)); }

private:
    Handle<KinematorBase> BatteryKinemator_;
    Handle<KinematorBase> BatteryTextKinem_;
};

/// The tag of a new record, inactive until it is shown.
class ConsensusNewTagView : public Component {
    REFLECTED(ConsensusNewTagView);

public:
    void Show();

private:
    Handle<KinematorBase> Kinem_;
};

/// The consensus round's entrance, its reaction to a wrong guess, and its end.
class ConsensusSceneView : public Component {
    REFLECTED(ConsensusSceneView);

public:
    NESTED_ENUM(EndAnimation, SuperVictory = 0, KindaGood, Defeat);

    void Intro();
    void EndGameSetup(EndAnimation endAnimation);
    void WrongAnswerFeedback();

    Handle<KinematorBase> FeedbackKinemator;

private:
    Handle<KinematorBase> SceneKinemator_;
    Handle<ConsensusGridView> ConsensusGridView_;
};

}  // namespace Velkor::Quillo::View
