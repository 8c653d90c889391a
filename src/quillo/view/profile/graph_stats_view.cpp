/*
 * Draws a list of numbers as a line with a labelled point for each value, and lets both rise from
 * the baseline. Create builds the points and their start and final positions, then OnUpdate blends
 * between the two until the animation time is over.
 */
#include "quillo/view/profile/graph_stats_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/field_table.h"
#include "engine/render/lines.h"
#include "engine/scene/time.h"
#include "engine/text/text_label.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(GraphStatItemView, (Component), PointArea, ValueText_);
FIELD_TABLE(GraphStatsView, (Component), StartDelay_, AnimDuration_, AnimationEase_, DebugStatsList_, GraphLine_,
            GraphStatItemViewTemplate_, GraphArea_, ItensHolder_, MinValue_, MaxValue_, CreateNew);

void GraphStatItemView::SetItemValue(float value) {
    Value_ = value;
    ValueText_->SetPlainText(fmt::format("{}", value));
}

void GraphStatsView::Create(std::vector<int> values) {
    CurrentValues_ = std::move(values);
    // The order matters: spacing depends on CurrentValues_, each x on the length of the emptied
    // list, and the final heights on a range that is known only after the first pass.
    ResetItens();
    SetInitialPosition();
    SetFinalPosition();
    UpdatePosition(0);
    StartTime_ = Time::Now();
    DoAnim_ = true;
}

void GraphStatsView::OnUpdate() {
    if (!DoAnim_) return;
    const float elapsed = Time::Now() - StartTime_ - StartDelay_;
    if (elapsed < 0) return;
    // Cleared before the last update, which evaluates the curve at exactly 1; a duration of 0
    // therefore never divides.
    DoAnim_ = elapsed < AnimDuration_;
    UpdatePosition(AnimationEase_.Evaluate(DoAnim_ ? elapsed / AnimDuration_ : 1));
}

void GraphStatsView::ResetItens() {
    ItensHolder_->DestroyChildren();
    GraphStatItemViewList_.clear();
}

void GraphStatsView::SetInitialPosition() {
    for (const int number : CurrentValues_) {
        const auto value = static_cast<float>(number);
        MinValue_ = std::min(MinValue_, value);
        MaxValue_ = std::max(MaxValue_, value);

        const auto point = Instantiate(GraphStatItemViewTemplate_, ItensHolder_);
        point->StartPosition = {GetHorizontalSpacing() * static_cast<float>(GraphStatItemViewList_.size()), 0};
        point->SetItemValue(value);
        GraphStatItemViewList_.push_back(point);
    }
}

void GraphStatsView::SetFinalPosition() {
    for (const auto& point : GraphStatItemViewList_) {
        point->FinalPosition = {point->StartPosition.x, GetVerticalAnchoredPosition(point->Value())};
    }
}

float GraphStatsView::GetHorizontalSpacing() const {
    // Four values on a width of 300 stand 100 apart; a single value divides by 1 instead of 0.
    return GraphArea_->Width() / std::max(static_cast<float>(CurrentValues_.size()) - 1, 1.f);
}

float GraphStatsView::GetVerticalAnchoredPosition(float value) const {
    // An empty range would divide by zero. With a range of -10 to 30 and a height of 200, the
    // value 0 lands at 10 / 40 * 200 = 50.
    if (MaxValue_ == MinValue_) return 0;
    return (value - MinValue_) / (MaxValue_ - MinValue_) * GraphArea_->Height();
}

void GraphStatsView::UpdatePosition(float perc) {
    std::vector<Vector2> line;
    for (const auto& point : GraphStatItemViewList_) {
        // The clamp keeps points between start and final position even if the curve overshoots.
        line.push_back(glm::mix(point->StartPosition, point->FinalPosition, std::clamp(perc, 0.f, 1.f)));
        point->PointArea->SetAnchoredPosition(line.back());
    }
    GraphLine_->SetPoints(std::move(line));
}

}  // namespace Velkor::Quillo::View
