#pragma once

#include <optional>
#include <vector>

#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class ParticleSystem;
}

namespace Velkor::Quillo::Engine {
class IAudioManager;
}

namespace Velkor::Quillo::View {

class DsSolidView;

NAMED_ENUM(PontuacaoAdicionalLevel, Unknown = 0, Level0, Level1, Level2, Level3, Level4);

/// The flames of a streak, which grow with its bonus level.
class StreakParticleView : public Component {
    REFLECTED(StreakParticleView);

public:
    struct StreakParticleSetup {
        REFLECTED(StreakParticleSetup);

        PontuacaoAdicionalLevel Pontuacaolevel = PontuacaoAdicionalLevel::Unknown;
        Handle<ParticleSystem> Particles;
    };

    void Init(const Handle<Engine::IAudioManager>& audioManager) { AudioManager_ = audioManager; }
    /// A level without a setup keeps the flames as they are.
    void Play(PontuacaoAdicionalLevel level);

private:
    std::vector<StreakParticleSetup> StreakParticlesList_;
    Handle<ParticleSystem> TransitionParticles_;

    std::optional<StreakParticleSetup> PreviousStreakParticleSetup_;
    std::optional<StreakParticleSetup> CurrentStreakParticleSetup_;
    Handle<Engine::IAudioManager> AudioManager_;
};

/// The parts of a score that take the colours of a bonus level.
class BonusLevelView : public Component {
    REFLECTED(BonusLevelView);

protected:
    /// Unknown changes nothing.
    void ShowLevel(PontuacaoAdicionalLevel level);

private:
    Handle<DsSolidView> DsSolidScoreMultiplier_;
    Handle<KinematorBase> ScoreMultiplier_;
    Handle<DsSolidView> StreakBar_;
    Handle<DsSolidView> StreakFireBg_;
};

/// A run's points, bonus and streak.
class MarathonScoreHolderView : public BonusLevelView {
    REFLECTED(MarathonScoreHolderView);

public:
    void Init(const Handle<Engine::IAudioManager>& audioManager);
    void UpdatePontuacao(PontuacaoAdicionalLevel level);

private:
    Handle<StreakParticleView> StreakParticleView_;
    /// The flame at rest, before a streak has earned a bonus.
    Handle<GameObject> StreakFire_;

    PontuacaoAdicionalLevel PrevPontuacaoAdicional_ = PontuacaoAdicionalLevel::Unknown;
};

/// A mock of the round screen, which acts out streaks and verdicts.
class GameContentView : public BonusLevelView {
    REFLECTED(GameContentView);

public:
    NESTED_ENUM(Streak, Level0 = 0, Level1, Level2, Level3, Level4);

    void SetStreak(Streak streak);
    void ValidateAnswer(bool correct);

private:
    void OnStart() override { SetStreak(StreakSetter_); }

    Handle<DsSolidView> ValidateCircle_;
    Handle<KinematorBase> KinemValidateWord_;
    /// The level that it starts in.
    Streak StreakSetter_ = Streak::Level0;
};

}  // namespace Velkor::Quillo::View
