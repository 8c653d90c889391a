/*
 * Builds the wheel of letters from three templates and runs the effects and controls around it.
 * The wheel's Setup hides the result letter, clones sectors, dividers and labels onto the disc,
 * and then readies the effects. The surrounding view pairs each animation of the respin button
 * with a switch of its raycasts, so that it takes presses only once it is fully shown.
 */
#include "quillo/view/letter_selection/letter_selection_views.h"

#include <cmath>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/render/image.h"
#include "quillo/view/design_system/layout_utilities.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(RoulleteView, (Component), Sector_, Divider_, Letter_, LetterText_, Disc_, RoulleteVfx_, TooltipVfx_);
FIELD_TABLE(LetterSelectionView, (Component), RespinButtonCanvas_, InstructionText_, Timer_, LetterSelectionVfx_);

namespace {

// Gives the horizontal distance between the points half a step and one and a half steps round a
// circle of radius 200. The order of the subtraction suits the negative, clockwise step that
// BuildWheel passes: for -30 degrees it is 200 * (0.707 - 0.259), about 90. The result is positive
// for steps shorter than 90 degrees.
float LetterWidth(float stepDegrees) {
    constexpr float Scale = 200;
    const float step = stepDegrees * DegreesToRadians;
    return Scale * (std::sin(step / 2) - std::sin(1.5f * step));
}

template <class T>
Handle<T> AddTurned(const Handle<T>& original, const AnyObject& disc, float degrees) {
    const Handle<T> copy = Instantiate(original, disc);
    copy->GetTransform()->SetAngle(degrees);
    return copy;
}

}  // namespace

void RoulleteView::Setup(const std::vector<std::string>& letters, const Handle<Engine::IAudioManager>& audioManager) {
    LetterText_->SetAlpha(0);
    // Kept for Blast, which plays its sound through it, so Setup must have run by then.
    AudioManager_ = audioManager;
    BuildWheel(letters);
    TooltipVfx_->Setup();
    RoulleteVfx_->Setup();
}

void RoulleteView::BuildWheel(const std::vector<std::string>& letters) {
    TextMeshLetters_.clear();
    // Returns before the division by the number of letters.
    if (letters.empty()) return;
    const float share = 1.f / static_cast<float>(letters.size());
    // Negative angles run clockwise. Twelve letters give a share of 1/12 and a step of -30, so
    // letter 1 stands at -30.
    const float step = -360 * share;
    for (int i = 0; i < Lists::Count(letters); ++i) {
        const float angle = step * static_cast<float>(i);
        // Half a step back from the letter, midway to the one before: for letter 1 of twelve, -30
        // + 15 = -15. Its sector starts there and covers one share of the disc.
        const float border = angle - step / 2;
        if (i % 2 == 1) AddTurned(Sector_, Disc_, border)->SetFillAmount(share);
        AddTurned(Divider_, Disc_, border);
    }
    // The letters come last, so that they lie above the sectors and are drawn together.
    for (int i = 0; i < Lists::Count(letters); ++i) {
        const Handle<TextLabel> label = AddTurned(Letter_, Disc_, step * static_cast<float>(i));
        label->SetPlainText(letters[i]);
        label->GetTransform()->SetWidth(LetterWidth(step));
        TextMeshLetters_.push_back(label);
    }
    // Put off until every label is listed with its text and width, since one size has to suit them
    // all. The lambda reads the member, not a copy.
    CallAtEndOfFrame([this] { FontSizeNormalizer::NormalizeFontSize(TextMeshLetters_); });
}

void RoulleteView::ResetInteraction() {
    RoulleteVfx_->ResetInteraction();
    StartTooltip();
}

void RoulleteView::ShowLetterAnim() {
    RoulleteVfx_->ShowSortedLetter();
    RoulleteVfx_->Flash();
}

void RoulleteView::Blast() {
    RoulleteVfx_->Blast();
    AudioManager_->PlaySound(Engine::SoundEffects::RoletaAcerto);
}

void LetterSelectionView::Setup() {
    RespinButtonCanvas_->SetAlpha(0);
    // Zero alpha hides the button but does not stop it from catching presses, so raycasts are
    // switched separately.
    RespinButtonCanvas_->SetBlocksRaycasts(false);
    InstructionText_->SetAlpha(1);
    Timer_->SetAlpha(0);
    LetterSelectionVfx_->Setup();
}

void LetterSelectionView::ShowButtons() {
    // Raycasts come back only in the effect's callback, so a press cannot land on a button that is
    // still appearing.
    LetterSelectionVfx_->ShowButtons(Bind(this, [this] { RespinButtonCanvas_->SetBlocksRaycasts(true); }));
}

void LetterSelectionView::HideButtons() {
    // Switched off before the animation, so that a button on its way out no longer reacts.
    RespinButtonCanvas_->SetBlocksRaycasts(false);
    LetterSelectionVfx_->HideButtons();
}

void LetterSelectionView::EndScene(Action<> callback) {
    RespinButtonCanvas_->SetBlocksRaycasts(false);
    LetterSelectionVfx_->EndSceneAnimation(std::move(callback));
}

}  // namespace Velkor::Quillo::View
