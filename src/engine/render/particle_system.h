#pragma once

#include <optional>
#include <random>
#include <vector>

#include "base/enum.h"
#include "engine/math/curve.h"
#include "engine/render/effect_graphic.h"
#include "engine/render/sprite.h"

namespace Velkor {

/// A number drawn for each particle. In assets: `3` or `[2, 4]`.
struct FloatRange {
    REFLECTED(FloatRange);

    float Min = 0;
    float Max = 0;
};

/// RandomColor gives each particle the colour of one key of GradientMax.
NAMED_ENUM(GradientMode, Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3, RandomColor = 4);

/// A colour that may vary over 0..1 and from particle to particle. The single modes use the maximum.
/// In assets: a colour (`sun`), a gradient (`[[0, sun], [1, sun 0%]]`), a choice (`[sun, coral, mint]`) or its fields.
struct MinMaxGradient {
    REFLECTED(MinMaxGradient);

    /// `chance` is the particle's own random number, from 0 to 1.
    Color Evaluate(float time, float chance) const;

    GradientMode Mode = GradientMode::Color;
    Color ColorMin{};
    Color ColorMax{};
    Gradient GradientMin{};
    Gradient GradientMax{};
};

/// Circle and Ring send particles outwards and take Radius; Point and Box send them along Direction, and a box is the
/// object's rectangle.
NAMED_ENUM(EmitterShape, Point, Circle, Ring, Box);

/// Sparkles, confetti and flames. Times are in seconds and angles in degrees, counter-clockwise from the right.
/// Its fields may be changed at any time.
class ParticleSystem : public EffectGraphic {
    REFLECTED(ParticleSystem);

public:
    /// Starts emitting; a looping system that already is goes on undisturbed.
    void Play(bool withChildren = true);
    /// Stops emitting; the particles live out their time.
    void Stop(bool withChildren = true);
    /// Removes the particles.
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool IsEmitting() const { return IsEmitting_; }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return IsEmitting_ || !Particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(Particles_.size()); }

    const Matrix4& MeshToWorld() const override;

    /// Without one the particles are discs.
    Ref<Sprite> Picture;
    bool PlayOnEnable = false;
    bool Looping = false;
    float Duration = 1;
    float StartDelay = 0;
    /// Whether particles move with the object or stay where they were emitted.
    bool FollowsEmitter = true;

    /// Emitted at the start of each loop.
    int Burst = 0;
    float EmissionRate = 0;
    /// Per 100 units that the object moves.
    float EmissionOverDistance = 0;
    int MaxParticles = 300;

    EmitterShape Shape = EmitterShape::Circle;
    float Radius = 0;
    float Direction = 90;
    /// The whole angle of the fan about the direction.
    float Spread = 0;

    FloatRange Lifetime{1, 1};
    FloatRange StartSpeed{100, 100};
    FloatRange StartSize{16, 16};
    /// Width over height.
    float Aspect = 1;
    FloatRange StartRotation;
    FloatRange AngularVelocity;
    /// Turns a second about its own width, as falling paper does.
    FloatRange Flutter;
    MinMaxGradient StartColor;

    /// Downwards.
    float Gravity = 0;
    /// How quickly speed is lost, per second.
    float Drag = 0;
    /// Degrees a second about the emitter.
    float OrbitalVelocity = 0;
    /// Scales all motion; -1 reverses it.
    float SpeedMultiplier = 1;

    // Each of these is off while it is absent.
    std::optional<AnimationCurve> SizeOverLifetime;
    std::optional<MinMaxGradient> ColorOverLifetime;
    std::optional<MinMaxGradient> ColorBySpeed;
    /// The speeds at the two ends of ColorBySpeed.
    FloatRange SpeedRange{0, 400};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPopulateMesh(Mesh& mesh) override;
    void Paint(Painter& painter) override;

private:
    struct Particle {
        Vector2 Origin;
        Vector2 Offset;
        Vector2 Velocity;
        float Age;
        float Lifetime;
        float Size;
        float Rotation;
        float AngularVelocity;
        float Flutter;
        float Chance;
        Color Tint;
    };

    void OnLateUpdate() override;
    std::vector<Handle<ParticleSystem>> Family(bool withChildren);
    void Begin();
    void RunEmitter(float seconds);
    void Move(Particle& particle, float seconds) const;
    /// `way` is how far the emitter has just moved; the new particles are spread along it.
    void Spawn(int count, Vector2 way);
    Color ColorOf(const Particle& particle) const;
    float Roll(FloatRange range = {0, 1});

    std::vector<Particle> Particles_;
    /// Its own, so that decoration never disturbs the draws of a seeded game.
    std::optional<std::mt19937> Random_;
    bool IsEmitting_ = false;
    bool BurstIsDue_ = false;
    float Elapsed_ = 0;
    float Owed_ = 0;  ///< Particles, fractions included.
    std::optional<Vector2> LastPosition_;
};

}  // namespace Velkor
