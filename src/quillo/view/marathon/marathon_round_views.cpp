/*
 * Shows a marathon round: the time bar with its change of music, the category and verdict of the
 * current question, and the feedback on letters. The time bar is fed a fraction through SetTime
 * and remembers whether time is short, so that sounds and animations play only when that changes.
 * Its Setup must come first, because it stores the audio manager and the transform that the other
 * calls use. The remaining views mostly choose a preset for an animator, and some of those calls
 * first tell it to let a running animation finish.
 */
#include "quillo/view/marathon/marathon_round_views.h"

#include "base/field_table.h"
#include "engine/text/text_label.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/view/design_system/ds_views.h"

namespace Velkor::Quillo::View {

using Engine::Musics;

namespace {

constexpr float HintFillDelaySeconds = 0.1f;

// The flag stays set on the animator afterwards, so it is not limited to this one call.
void PlayUnlessBusy(KinematorBase& animator, KinemationPreset preset, Action<> onComplete = nullptr) {
    animator.WaitCompleteBeforePlaying = true;
    animator.PlayAnimation(preset, std::move(onComplete));
}

}  // namespace

void ShowVerdictColor(DsSolidView& circle, bool correct) {
    circle.ShowFillColor(correct ? "1" : "0", correct ? "18" : "0");
}

FIELD_TABLE(TimeBarView, (Component), TimeBarKinem_, KinemTimeCircle_, MinPercentage_, TimerTextKinem_);

void TimeBarView::Setup(const Handle<Engine::IAudioManager>& audioManager) {
    AudioManager_ = audioManager;
    // Must precede SetFill, which writes to this transform.
    TimeBarRect_ = TimeBarKinem_->GetTransform();
    SetFill(1);
    // Assigned directly, so a new round starts without an animation or a change of music.
    AnimState_ = animState::Positive;
}

void TimeBarView::SetTime(float percentage) {
    SetFill(percentage);
    const animState state = percentage < MinPercentage_ ? animState::Negative : animState::Positive;
    // Stores the new state and compares the old one with it, so only a crossing goes further. With
    // a limit of 0.2, falling from 0.25 to 0.19 plays the warning once and 0.18 plays nothing.
    // Exactly 0.2 counts as positive again.
    if (std::exchange(AnimState_, state) == state) return;

    if (state == animState::Negative) {
        AudioManager_->PlaySound(Engine::SoundEffects::MarathonTransicao);
        // The transition sound has started already, while the new music waits for this animation's
        // callback.
        TimeBarKinem_->PlayAnimation(KinemationPreset::ActionNegative,
                                     MusicChange(Musics::MarathonGameplayTempoAcabando));
        TimerTextKinem_->PlayAnimation(KinemationPreset::Attention);
    } else {
        TimeBarKinem_->PlayAnimation(KinemationPreset::ActionPositive, MusicChange(Musics::MarathonGameplay));
        TimerTextKinem_->PlayAnimation(KinemationPreset::Intro);
    }
}

// Plays the circle's animation only. The bar itself grows with the next SetTime.
void TimeBarView::AddTime() {
    KinemTimeCircle_->PlayAnimation(KinemationPreset::ActionPositive);
}

// Moves the right anchor alone, so the bar's width follows the fraction of its parent: 0.5 fills
// half.
void TimeBarView::SetFill(float percentage) {
    TimeBarRect_->SetAnchorMax({percentage, TimeBarRect_->AnchorMax().y});
}

Action<> TimeBarView::MusicChange(Musics music) {
    return Bind(this, [this, music] { AudioManager_->PlayMusic(music, /*loop=*/true, /*fadeTime=*/0); });
}

FIELD_TABLE(MarathonRoundItemView, (Component), ValidateCircle_, MarathonRoundItemKinem_, CategoryText_, OneWordIcon_,
            HintVfxKinem_, AnswerText_, VfxText_);

void MarathonRoundItemView::SetupNewRound(const std::string& categoryName, bool oneWordAnswer) {
    CategoryText_->SetPlainText(categoryName);
    OneWordIcon_->SetActive(oneWordAnswer);
    if (oneWordAnswer) OneWordIcon_->PlayAnimation(KinemationPreset::Intro);
}

void MarathonRoundItemView::ValidateAnswer(ValidAnswer answer, Action<> onAnimationEnd) {
    KinemationPreset preset = KinemationPreset::IntroPositive;
    // A rare answer has a preset of its own and leaves the circle's colour alone. Whatever is
    // neither Rare nor Correct is shown as wrong.
    if (answer != ValidAnswer::Rare) {
        const bool correct = answer == ValidAnswer::Correct;
        ShowVerdictColor(*ValidateCircle_, correct);
        preset = correct ? KinemationPreset::ActionPositive : KinemationPreset::ActionNegative;
    }
    PlayUnlessBusy(*MarathonRoundItemKinem_, preset, std::move(onAnimationEnd));
}

void MarathonRoundItemView::PlayLoadingFeedback() {
    MarathonRoundItemKinem_->PlayAnimation(KinemationPreset::Attention);
}

void MarathonRoundItemView::SkipFeedback() {
    PlayUnlessBusy(*MarathonRoundItemKinem_, KinemationPreset::Equip);
}

void MarathonRoundItemView::OneWordIconShake() {
    PlayUnlessBusy(*OneWordIcon_, KinemationPreset::Attention);
}

void MarathonRoundItemView::ShowHint(const std::string& hint, Action<> updateHint) {
    // Stored even when the effect is already playing. The timer below reads the member when it
    // fires, so a second hint within that 0.1 seconds has its own action run in place of the
    // first, though the moving text stays the first hint's.
    UpdateHint_ = std::move(updateHint);
    if (IsPlayingHint_) return;

    // The moving text borrows the answer's colour and size, so that it matches the text it stands
    // in for.
    VfxText_->SetColor(AnswerText_->GetColor());
    VfxText_->SetFontSize(AnswerText_->FontSize());
    VfxText_->SetPlainText(hint);
    CallAfter(HintFillDelaySeconds, [this] { UpdateHint_(); });
    // Set before the animation starts, so that its callback, however early it comes, has the last
    // word and clears the flag.
    IsPlayingHint_ = true;
    HintVfxKinem_->PlayAnimation(KinemationPreset::Action, Bind(this, [this] { IsPlayingHint_ = false; }));
}

FIELD_TABLE(LetterHolderView, (Component), LetterKinemator_);

void LetterHolderView::WrongLetterFeedback() {
    PlayUnlessBusy(*LetterKinemator_, KinemationPreset::ActionNegative);
}

// Uses the same preset as the round item's SkipFeedback, so both react alike to a skip.
void LetterHolderView::SkipFeedback() {
    PlayUnlessBusy(*LetterKinemator_, KinemationPreset::Equip);
}

}  // namespace Velkor::Quillo::View
