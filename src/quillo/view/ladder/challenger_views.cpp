/*
 * Turns a challenger's state and difficulty into colours, locks and lit points. The portrait item
 * maps each state to one combination of background, lock and outline, and the info card passes its
 * difficulty on to the bar, which does the clamping. The views keep no state beyond their widgets
 * and configured colours, so each call can be repeated in any order.
 */
#include "quillo/view/ladder/challenger_views.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/render/image.h"
#include "quillo/view/design_system/ds_views.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ChallengerIconItemView, (Component), CharacterBackground_, Lock_, Outline_, SelectedPointer_, Locked_,
            Current_, Completed_);

void ChallengerIconItemView::SetBackground(ChallengerState state) {
    switch (state) {
        case ChallengerState::Unknown:
            return;
        case ChallengerState::Completed:
            return Show(Completed_, /*locked=*/false, /*outlined=*/false);
        case ChallengerState::Current:
            return Show(Current_, /*locked=*/false, /*outlined=*/true);
        case ChallengerState::Locked:
            return Show(Locked_, /*locked=*/true, /*outlined=*/false);
    }
    // Reached only by a value outside the four enumerators, since every case above returns.
    throw InvalidOperationError("Estado inexistente");
}

void ChallengerIconItemView::SetSelected(bool selected) {
    SelectedPointer_->SetActive(selected);
}

void ChallengerIconItemView::Show(Color background, bool locked, bool outlined) {
    Tint(CharacterBackground_, background);
    Lock_->SetActive(locked);
    Outline_->SetActive(outlined);
}

FIELD_TABLE(DifficultyBarView, (Component), DifficultyPoints_, ColorByDifficulty_);

// The lit points share one colour, chosen by how many are lit. With five points, difficulty 3
// lights points 0 to 2 in colour 2, and difficulty 9 is cut to 5 and uses colour 4. At zero or
// below no point is lit and the colours are not read.
void DifficultyBarView::SetDifficulty(int difficulty) {
    const int lit = std::min(difficulty, Lists::Count(DifficultyPoints_));
    for (int index = 0; index < Lists::Count(DifficultyPoints_); ++index) {
        const auto& point = Lists::At(DifficultyPoints_, index);
        point->SetActive(index < lit);
        if (index < lit) Tint(point, Lists::At(ColorByDifficulty_, lit - 1));
    }
}

// SetDifficulty reads colour `lit - 1`, and `lit` never exceeds the number of points, so one
// colour per point keeps that index in range.
void DifficultyBarView::OnValidate(std::vector<std::string>& problems) {
    if (ColorByDifficulty_.size() < DifficultyPoints_.size()) problems.emplace_back("Every point needs a colour.");
}

FIELD_TABLE(ChallengerInfoScreenView, (Component), CompletedCharBgColor_, LockedCharBgColor_, CharBg_, Padlock_,
            DifficultyView_);

void ChallengerInfoScreenView::Setup(bool locked, int difficulty) {
    Padlock_->SetActive(locked);
    // There are two colours only: a challenger that is open but not yet beaten gets the completed
    // one too.
    Tint(CharBg_, locked ? LockedCharBgColor_ : CompletedCharBgColor_);
    DifficultyView_->SetDifficulty(difficulty);
}

}  // namespace Velkor::Quillo::View
