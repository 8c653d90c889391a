/*
 * Shows the cards of events from the state that callers pass in, by switching objects, layouts and
 * animations. The daily prize and marathon cards leave the look of a new card to NewCardView. On
 * the daily card, the chest's callback plays the Collect animation, which is handed the caller's
 * action. The ladder bar needs its total before its fill.
 */
#include "quillo/view/events_hall/events_hall_card_views.h"

#include "base/field_table.h"
#include "base/random.h"
#include "engine/controls/slider.h"
#include "quillo/view/premio/icon_setup_view.h"
#include "quillo/view/widgets/counter_views.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/named_variations.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(NewCardView, (Component), Sparkles_, SwipeShine_);

void NewCardView::NewCardSparkles(bool isNew) {
    // Cancelled first, so that a repeated setup does not leave an earlier shine waiting, nor let
    // one sweep over a card that is no longer new.
    PendingShine_.Cancel();
    if (!isNew) return Sparkles_->SetActive(false);
    Sparkles_->ShowSparkles();
    const float delay = Random::Shared().Range(ShortestShineDelaySeconds, LongestShineDelaySeconds);
    PendingShine_ = CallAfter(delay, [this] { SwipeShine_->PlayAnimation(KinemationPreset::Attention); });
}

FIELD_TABLE(DailyPrizeCardView, (Component), CardDsLayoutChanger_, CardKinemator_, NewCardView_, ChestIconSetupView_);

void DailyPrizeCardView::Setup(Collect state, Action<> onCollectUpdateState) {
    // Kept because it is needed only later, when the chest calls back.
    OnCollectUpdateState_ = std::move(onCollectUpdateState);
    CardDsLayoutChanger_->ChangeTo(state);
    // Every state but Collected sparkles, Unknown included.
    NewCardView_->NewCardSparkles(state != Collect::Collected);
    ChestIconSetupView_->Setup(Bind(this, &DailyPrizeCardView::OnChestBack));
}

void DailyPrizeCardView::OnChestBack() {
    CardKinemator_->PlayAnimation(KinemationPreset::Collect, OnCollectUpdateState_);
}

void DailyPrizeCardView::SetBagItemActive() {
    ChestIconSetupView_->SetBagItemActive();
}

void DailyPrizeCardView::OnValidate(std::vector<std::string>& problems) {
    Tamsel::Corvex::RequireLayouts<Collect>(problems, CardDsLayoutChanger_);
}

FIELD_TABLE(MarathonCardView, (Component), ScoreHolder_, ClockHolder_, PrizeBoxHolder_, RunningShoesHolder_,
            NewCardView_);

void MarathonCardView::Setup(bool showScore, bool showClock, bool showPrize, bool isNew) {
    ScoreHolder_->SetActive(showScore);
    ClockHolder_->SetActive(showClock);
    PrizeBoxHolder_->SetActive(showPrize);
    RunningShoesHolder_->SetActive(!showPrize);
    NewCardView_->NewCardSparkles(isNew);
}

FIELD_TABLE(LadderCardProgressBarView, (Component), Slider_, LeftBorder_, RightBorder_, PrizeBox_, StepPointer_,
            SparklesView_);

void LadderCardProgressBarView::Setup(int totalRounds) {
    // This does not redraw the bar; a new total shows at the next SetFillBar.
    TotalRounds_ = totalRounds;
    SparklesView_->ShowSparkles();
}

void LadderCardProgressBarView::SetFillBar(int roundIndex) {
    RoundIndex_ = roundIndex;
    // A total of zero gives an empty bar that is never complete, and avoids dividing by zero.
    const float ratio = TotalRounds_ > 0 ? static_cast<float>(roundIndex) / static_cast<float>(TotalRounds_) : 0.0f;
    // Equal counts divide to exactly 1, so no tolerance is needed. Of 12 rounds, 3 give 0.25 with
    // the left border, pointer and prize box; 12 give both borders and neither of the others.
    LadderCompleted_ = ratio == 1.0f;
    Slider_->SetValue(ratio);
    LeftBorder_->SetActive(roundIndex > 0);
    RightBorder_->SetActive(LadderCompleted_);
    PrizeBox_->SetActive(!LadderCompleted_);
    StepPointer_->SetActive(!LadderCompleted_ && roundIndex > 0);
}

}  // namespace Velkor::Quillo::View
