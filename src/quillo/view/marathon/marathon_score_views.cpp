/*
 * Shows a streak's bonus level through flames, a badge and colours. One table maps each level to
 * its look, and both the real score holder and the mock round screen apply it through the base
 * class. The score holder also passes every update to the flames, which remember the last two
 * setups to tell a rise from a fall. It must be initialised before its first update, because a
 * rise plays a sound through the audio manager.
 */
#include "quillo/view/marathon/marathon_score_views.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/render/particle_system.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/view/design_system/ds_views.h"
#include "quillo/view/marathon/marathon_round_views.h"

namespace Velkor::Quillo::View {

namespace {

using enum PontuacaoAdicionalLevel;

struct ColorToken {
    const char* Group;
    const char* Id;
};

struct LevelLook {
    PontuacaoAdicionalLevel Level;
    KinemationPreset BadgePreset;
    ColorToken Bar;
    /// Also the badge's, on the levels that show one.
    ColorToken Fire;
};

// The badge enters at Level1, plays its action again at each higher level and leaves at Level0.
// Unknown has no row, which is how ShowLevel comes to ignore it.
constexpr LevelLook LevelLooks[] = {
    {Level0, KinemationPreset::Outro, {"1", "15"}, {"2", "0"}},
    {Level1, KinemationPreset::Intro, {"1", "16"}, {"1", "17"}},
    {Level2, KinemationPreset::ActionPositive, {"1", "18"}, {"1", "19"}},
    {Level3, KinemationPreset::ActionPositive, {"1", "20"}, {"1", "21"}},
    {Level4, KinemationPreset::ActionPositive, {"1", "22"}, {"0", "0"}},
};

}  // namespace

FIELD_TABLE(StreakParticleView::StreakParticleSetup, (), Pontuacaolevel, (Particles, Optional));
FIELD_TABLE(StreakParticleView, (Component), StreakParticlesList_, TransitionParticles_);

// Going from Level1 to Level2 starts the new flames, stops the old ones, and adds the transition
// and its sound. Falling back to Level0 swaps the flames without either. The first level ever
// played has no previous setup, so it gets no transition.
void StreakParticleView::Play(PontuacaoAdicionalLevel level) {
    PreviousStreakParticleSetup_ = CurrentStreakParticleSetup_;
    const auto setup = std::ranges::find(StreakParticlesList_, level, &StreakParticleSetup::Pontuacaolevel);
    if (setup != StreakParticlesList_.end()) CurrentStreakParticleSetup_ = *setup;
    const auto& previous = PreviousStreakParticleSetup_;
    const auto& current = CurrentStreakParticleSetup_;

    if (current && current->Particles) current->Particles->Play();
    // Reading `current` is sound here: it is never emptied once set, so a previous setup implies a
    // current one.
    if (!previous || previous->Pontuacaolevel == current->Pontuacaolevel) return;

    if (previous->Particles) previous->Particles->Stop();
    // Relies on the enum's members being declared in rising order.
    if (previous->Pontuacaolevel < current->Pontuacaolevel) {
        TransitionParticles_->Play();
        AudioManager_->PlaySound(Engine::SoundEffects::MarathonBonusFogo);
    }
}

FIELD_TABLE(BonusLevelView, (Component), DsSolidScoreMultiplier_, ScoreMultiplier_, StreakBar_, StreakFireBg_);

void BonusLevelView::ShowLevel(PontuacaoAdicionalLevel level) {
    const auto* look = std::ranges::find(LevelLooks, level, &LevelLook::Level);
    if (look == std::end(LevelLooks)) return;

    // At Level0 the badge keeps its last colour while it plays its outro.
    if (level != Level0) DsSolidScoreMultiplier_->ShowFillColor(look->Fire.Group, look->Fire.Id);
    ScoreMultiplier_->PlayAnimation(look->BadgePreset);
    StreakBar_->ShowFillColor(look->Bar.Group, look->Bar.Id);
    StreakFireBg_->ShowFillColor(look->Fire.Group, look->Fire.Id);
}

FIELD_TABLE(MarathonScoreHolderView, (BonusLevelView), StreakParticleView_, StreakFire_);

void MarathonScoreHolderView::Init(const Handle<Engine::IAudioManager>& audioManager) {
    StreakParticleView_->Init(audioManager);
    StreakFire_->SetActive(true);
    // Matches the resting look, so a first update to Level0 does not play the badge's outro.
    PrevPontuacaoAdicional_ = Level0;
}

void MarathonScoreHolderView::UpdatePontuacao(PontuacaoAdicionalLevel level) {
    StreakFire_->SetActive(level == Level0);
    StreakParticleView_->Play(level);
    // Stores the new level and compares the old one, so the badge does not replay on updates that
    // leave the level unchanged.
    if (std::exchange(PrevPontuacaoAdicional_, level) != level) ShowLevel(level);
}

FIELD_TABLE(GameContentView, (BonusLevelView), ValidateCircle_, KinemValidateWord_, StreakSetter_);

void GameContentView::SetStreak(Streak streak) {
    // Streak counts from 0, but the bonus levels start at 1, after Unknown. Streak::Level2 is 2,
    // plus 1 is 3, which is PontuacaoAdicionalLevel::Level2. Both enums must keep the same order.
    ShowLevel(static_cast<PontuacaoAdicionalLevel>(static_cast<int>(Level0) + static_cast<int>(streak)));
}

void GameContentView::ValidateAnswer(bool correct) {
    ShowVerdictColor(*ValidateCircle_, correct);
    KinemValidateWord_->PlayAnimation(correct ? KinemationPreset::IntroPositive : KinemationPreset::IntroNegative);
}

}  // namespace Velkor::Quillo::View
