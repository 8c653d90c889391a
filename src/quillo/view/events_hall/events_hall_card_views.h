#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/scene/waits.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class Slider;
}

namespace Velkor::Quillo::View {

class ChestIconSetupView;
class SparklesView;

/// The shine of an event card that the player has not seen yet.
class NewCardView : public Component {
    REFLECTED(NewCardView);

public:
    /// A new card sparkles and, after a random pause, sweeps a shine across itself, so that the cards of one screen
    /// do not shine together.
    void NewCardSparkles(bool isNew);

    static constexpr float ShortestShineDelaySeconds = 0.5f;
    static constexpr float LongestShineDelaySeconds = 5.0f;

private:
    Handle<SparklesView> Sparkles_;
    Handle<KinematorBase> SwipeShine_;

    ScheduledCall PendingShine_;
};

/// The card of the daily prize: one layout for each state of the goal, and the chest that the prize flies out of.
class DailyPrizeCardView : public Component {
    REFLECTED(DailyPrizeCardView);

public:
    /// Layout names.
    NESTED_ENUM(Collect, Unknown = 0, ToPlay, ToCollect, Collected);

    /// `onCollectUpdateState` runs once a prize's flight out of the chest has ended and the card has played Collect.
    void Setup(Collect state, Action<> onCollectUpdateState);
    /// Lets the prize overlay's chest fly out of this card.
    void SetBagItemActive();

    void OnValidate(std::vector<std::string>& problems) override;

private:
    void OnChestBack();

    Handle<DsLayoutChanger> CardDsLayoutChanger_;
    Handle<KinematorBase> CardKinemator_;
    Handle<View::NewCardView> NewCardView_;
    Handle<View::ChestIconSetupView> ChestIconSetupView_;

    Action<> OnCollectUpdateState_;
};

/// The marathon's card, for a new event, a running marathon and a finished one.
class MarathonCardView : public Component {
    REFLECTED(MarathonCardView);

public:
    /// The running shoes show exactly while the prize box is hidden.
    void Setup(bool showScore, bool showClock, bool showPrize, bool isNew);

private:
    Handle<GameObject> ScoreHolder_;
    Handle<GameObject> ClockHolder_;
    Handle<GameObject> PrizeBoxHolder_;
    Handle<GameObject> RunningShoesHolder_;
    Handle<View::NewCardView> NewCardView_;
};

/// The bar of a ladder's card, over all the rounds of its steps.
class LadderCardProgressBarView : public Component {
    REFLECTED(LadderCardProgressBarView);

public:
    void Setup(int totalRounds);
    /// `roundIndex` rounds of the total are filled.
    void SetFillBar(int roundIndex);

    int RoundIndex() const { return RoundIndex_; }
    int TotalRounds() const { return TotalRounds_; }
    bool LadderCompleted() const { return LadderCompleted_; }

private:
    Handle<Slider> Slider_;
    Handle<GameObject> LeftBorder_;
    Handle<GameObject> RightBorder_;
    Handle<GameObject> PrizeBox_;
    Handle<GameObject> StepPointer_;
    Handle<View::SparklesView> SparklesView_;

    int RoundIndex_ = 0;
    int TotalRounds_ = 0;
    bool LadderCompleted_ = false;
};

}  // namespace Velkor::Quillo::View
