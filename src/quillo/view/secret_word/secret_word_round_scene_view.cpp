/*
 * Plays the animations of a secret-word round and swaps the bottom of the screen between the game
 * content and the end buttons. The scene, the tooltip and the feedback circle have a kinemator
 * each, so a reaction to a guess can run on one or two of them. The ways out of the round all go
 * through End, which shows the buttons and hands the caller's callback to the animation. Intro is
 * what brings the game content back after that.
 */
#include "quillo/view/secret_word/secret_word_round_scene_view.h"

#include "base/field_table.h"
#include "quillo/view/design_system/ds_views.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(SecretWordRoundSceneView, (Component), Kinemator_, TooltipKinemator_, FeedbackKinemator_, FeedbackCircle_,
            CompleteButtonsHolder_, GameBottomContent_);

namespace {

constexpr float TooltipSeconds = 3;

// A colour id is looked up within its group, so the two are kept together.
struct ColorToken {
    const char* Group;
    const char* Id;
};
constexpr ColorToken WrongColor{"0", "0"};
constexpr ColorToken ValidColor{"1", "18"};

}  // namespace

void SecretWordRoundSceneView::Intro() {
    ShowEndButtons(false);
    Kinemator_->PlayAnimation(KinemationPreset::Intro);
}

void SecretWordRoundSceneView::Outro(Action<> onComplete) {
    End(KinemationPreset::Outro, std::move(onComplete));
}

void SecretWordRoundSceneView::ShowTooltip() {
    // The Outro is requested from the Intro's callback, so the three seconds do not include the
    // time the tooltip takes to appear.
    const auto leaveLater = [this] {
        TooltipKinemator_->PlayAnimation(KinemationPreset::Outro, nullptr, TooltipSeconds);
    };
    TooltipKinemator_->PlayAnimation(KinemationPreset::Intro, Bind(this, leaveLater));
}

void SecretWordRoundSceneView::HideTooltip() {
    TooltipKinemator_->PlayAnimation(KinemationPreset::Outro);
}

void SecretWordRoundSceneView::WrongAnswerFeedback() {
    // The circle is shared by wrong and valid answers and keeps its last colour, so it is coloured
    // before its animation starts.
    FeedbackCircle_->ShowFillColor(WrongColor.Group, WrongColor.Id);
    Kinemator_->PlayAnimation(KinemationPreset::ActionNegative);
    FeedbackKinemator_->PlayAnimation(KinemationPreset::ActionNegative);
}

void SecretWordRoundSceneView::ValidAnswerFeedback() {
    FeedbackCircle_->ShowFillColor(ValidColor.Group, ValidColor.Id);
    // The scene's own kinemator is left alone here, because its ActionPositive is what Win plays.
    FeedbackKinemator_->PlayAnimation(KinemationPreset::ActionPositive);
}

void SecretWordRoundSceneView::DuplicateAnswerFeedback() {
    Kinemator_->PlayAnimation(KinemationPreset::Attention);
}

void SecretWordRoundSceneView::UpdateAmount(Action<> onComplete) {
    Kinemator_->PlayAnimation(KinemationPreset::Collect, std::move(onComplete));
}

void SecretWordRoundSceneView::Win() {
    Kinemator_->PlayAnimation(KinemationPreset::ActionPositive);
}

void SecretWordRoundSceneView::EndGameWin(Action<> onComplete) {
    End(KinemationPreset::OutroPositive, std::move(onComplete));
}

void SecretWordRoundSceneView::EndGameLost(Action<> onComplete) {
    End(KinemationPreset::OutroNegative, std::move(onComplete));
}

void SecretWordRoundSceneView::ShowEndButtons(bool shown) {
    // The two holders are always set to opposite values, so they never share the bottom of the
    // screen.
    CompleteButtonsHolder_->SetActive(shown);
    GameBottomContent_->SetActive(!shown);
}

void SecretWordRoundSceneView::End(KinemationPreset preset, Action<> onComplete) {
    ShowEndButtons(true);
    Kinemator_->PlayAnimation(preset, std::move(onComplete));
}

}  // namespace Velkor::Quillo::View
