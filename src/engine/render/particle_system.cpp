/*
 * Simulates 2D particles and turns them into one mesh of quads. Play arms an emitter, and
 * OnLateUpdate then moves the living particles, drops the expired ones and lets RunEmitter spawn
 * new ones through Spawn, marking the vertices dirty so that OnPopulateMesh builds the quads anew.
 * Particles are kept in the emitter's own space or in a resting one, as FollowsEmitter says, and
 * Spawn and MeshToWorld must agree on which. Random numbers come from one generator seeded by the
 * object's place in its tree.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"
#include "engine/assets/asset_reader.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace Velkor {
namespace {

// EmissionOverDistance counts particles for this much travel: at a value of 5, moving 40 units
// owes 5 * 40 / 100 = 2.
constexpr float EmissionDistanceUnit = 100;

Vector2 Heading(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

// Turns counter-clockwise, with y up: the heading is where the x axis lands and its perpendicular
// where the y axis does, so (3, 0) turned by 90 degrees gives (0, 3).
Vector2 Turned(Vector2 vector, float degrees) {
    const Vector2 heading = Heading(degrees);
    return heading * vector.x + Vector2(-heading.y, heading.x) * vector.y;
}

/// Where the object sits in its tree, as a seed: the same emitter on the same screen rolls the same particles on every
/// run, as a picture of it must, whatever else was made before it. Siblings made from one template differ by place.
std::uint32_t PlaceSeed(const GameObject& object) {
    constexpr std::uint64_t FnvPrime = 1099511628211ull;
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * FnvPrime; };
    for (const GameObject* at = &object; at; at = at->ParentObject()) {
        for (const char letter : at->Name()) mix(static_cast<unsigned char>(letter));
        if (const GameObject* parent = at->ParentObject()) {
            const auto& siblings = parent->ChildObjects();
            const auto place = std::ranges::find_if(siblings, [at](const auto& child) { return child.Get() == at; });
            mix(static_cast<std::uint64_t>(place - siblings.begin()));
        }
    }
    // Folds the high half into the low one, so that all 64 bits bear on the seed.
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// A lone number becomes a range of no width, from which Roll gives that number each time.
void ReadRange(AssetReader& reader, const AssetNode& node, FloatRange& range) {
    reader.ReadFields(node, ClassOf<FloatRange>(), &range);
    if (node.IsScalar()) range.Max = range.Min;
}

// A map is read over the value as it stands, while the shorter forms reset it first. A list of
// scalars is a choice of colours and any other list a gradient; an empty list counts as a choice,
// since all_of holds for no items.
void ReadMinMaxGradient(AssetReader& reader, const AssetNode& node, MinMaxGradient& value) {
    if (node.IsMap()) return reader.ReadFields(node, ClassOf<MinMaxGradient>(), &value);
    value = {};
    if (!node.IsList()) return reader.Read(node, value.ColorMax);

    const bool isChoice = std::ranges::all_of(node.Items(), &AssetNode::IsScalar);
    value.Mode = isChoice ? GradientMode::RandomColor : GradientMode::Gradient;
    if (!isChoice) return reader.Read(node, value.GradientMax);
    for (const AssetNode& item : node.Items()) reader.Read(item, value.GradientMax.Keys.emplace_back().Value);
}

// Initialising this constant is what registers the readers; the second is registered only if the
// first call returns true.
const bool Registered =
    RegisterValueReader<FloatRange>(ReadRange) && RegisterValueReader<MinMaxGradient>(ReadMinMaxGradient);

}  // namespace

FIELD_TABLE(FloatRange, (), Min, Max);
FIELD_TABLE(MinMaxGradient, (), Mode, ColorMin, ColorMax, GradientMin, GradientMax);
FIELD_TABLE(ParticleSystem, (EffectGraphic), (Picture, Optional), PlayOnEnable, Looping, Duration, StartDelay,
            FollowsEmitter, Burst, EmissionRate, EmissionOverDistance, MaxParticles, Shape, Radius, Direction, Spread,
            Lifetime, StartSpeed, StartSize, Aspect, StartRotation, AngularVelocity, Flutter, StartColor, Gravity, Drag,
            OrbitalVelocity, SpeedMultiplier, SizeOverLifetime, ColorOverLifetime, ColorBySpeed, SpeedRange);

Color MinMaxGradient::Evaluate(float time, float chance) const {
    const std::vector<GradientKey>& keys = GradientMax.Keys;
    switch (Mode) {
        case GradientMode::Gradient:
            return GradientMax.Evaluate(time);
        case GradientMode::TwoColors:
            return Lerp(ColorMin, ColorMax, chance);
        case GradientMode::TwoGradients:
            return Lerp(GradientMin.Evaluate(time), GradientMax.Evaluate(time), chance);
        case GradientMode::RandomColor:
            if (keys.empty()) return ColorMax;
            // With 4 keys, a chance of 0.6 gives 2.4 and so key 2; a chance of exactly 1 would
            // give 4, past the end, hence the cap at the last index.
            return keys[std::min(static_cast<std::size_t>(Clamp01(chance) * keys.size()), keys.size() - 1)].Value;
        default:
            return ColorMax;
    }
}

void ParticleSystem::Play(bool withChildren) {
    for (const Handle<ParticleSystem>& system : Family(withChildren)) system->Begin();
}

// Ends only the emission: particles already alive go on moving and ageing in OnLateUpdate until
// their lifetimes run out.
void ParticleSystem::Stop(bool withChildren) {
    for (const Handle<ParticleSystem>& system : Family(withChildren)) system->IsEmitting_ = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Handle<ParticleSystem>& system : Family(withChildren)) {
        system->Particles_.clear();
        system->SetVerticesDirty();
    }
}

void ParticleSystem::Emit(int count) {
    Spawn(count, Vector2(0));
}

const Matrix4& ParticleSystem::MeshToWorld() const {
    return FollowsEmitter ? GetTransform()->LocalToWorld() : RestingSpace();
}

std::vector<Handle<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    return withChildren ? GetComponentsInChildren<ParticleSystem>() : std::vector<Handle<ParticleSystem>>{this};
}

// A looping system that already emits is left alone, while one that does not loop starts over.
// Particles still alive are kept. The delay is a negative start of the clock, and forgetting the
// last position keeps a move made while stopped from counting as travel.
void ParticleSystem::Begin() {
    if (!IsActiveInHierarchy() || (IsEmitting_ && Looping)) return;
    IsEmitting_ = true;
    BurstIsDue_ = true;
    Elapsed_ = -StartDelay;
    Owed_ = 0;
    LastPosition_.reset();
}

void ParticleSystem::OnEnable() {
    EffectGraphic::OnEnable();
    if (PlayOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
    EffectGraphic::OnDisable();
}

// The vertices are marked before the expired particles go, so that the mesh is also rebuilt when
// the last one dies. Emission comes after the moving, so a new particle is first drawn at age 0,
// where it was spawned.
void ParticleSystem::OnLateUpdate() {
    const float seconds = Time::DeltaTime();
    if (!Particles_.empty()) SetVerticesDirty();
    for (Particle& particle : Particles_) Move(particle, seconds);
    std::erase_if(Particles_, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (IsEmitting_) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    Elapsed_ += seconds;
    if (Elapsed_ < 0) return;

    const Vector2 position = LocalToResting()[3];
    // On the first run after Begin there is no last position, so the way is zero.
    const Vector2 way = position - std::exchange(LastPosition_, position).value_or(position);
    // The fraction is carried over, so that low rates still emit at short frames: 50 a second over
    // 0.05 seconds owes 2.5, of which 2 spawn now and 0.5 waits.
    Owed_ += EmissionRate * seconds + EmissionOverDistance * glm::length(way) / EmissionDistanceUnit;
    const float due = std::floor(Owed_);
    Owed_ -= due;
    Spawn(static_cast<int>(due), way);
    if (std::exchange(BurstIsDue_, false)) Emit(Burst);

    if (Elapsed_ < Duration) return;
    IsEmitting_ = BurstIsDue_ = Looping;
    // Keeps the overshoot, so that loops do not drift: 2.1 of a Duration of 2 goes on from 0.1. A
    // Duration of zero is kept from fmod, which would give NaN.
    Elapsed_ = Duration > 0 ? std::fmod(Elapsed_, Duration) : 0;
}

// Drag decays exponentially, so its effect over a given time does not depend on how frames divide
// it. The whole offset is turned about the origin, but the velocity is not. SpeedMultiplier scales
// travel and orbit alone: at 2, an orbit of 90 degrees a second turns by 90 in half a second.
// Gravity pulls down the y axis of the space that the particles are kept in.
void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.Age += seconds;
    particle.Velocity.y -= Gravity * seconds;
    particle.Velocity *= std::exp(-Drag * seconds);
    const float step = seconds * SpeedMultiplier;
    particle.Offset = Turned(particle.Offset + particle.Velocity * step, OrbitalVelocity * step);
    particle.Rotation += particle.AngularVelocity * seconds;
}

void ParticleSystem::Spawn(int count, Vector2 way) {
    count = std::min(count, MaxParticles - ParticleCount());
    if (count <= 0) return;
    const Matrix4 toSpace = FollowsEmitter ? Matrix4(1) : LocalToResting();
    // The turn and scale without the translation, which Origin takes instead; offsets and
    // velocities thus follow the emitter's axes.
    const glm::mat2 axes(toSpace);
    const Rect box = GetTransform()->LocalRect();
    const bool isRound = Shape == EmitterShape::Circle || Shape == EmitterShape::Ring;

    for (int i = 0; i < count; ++i) {
        const float angle = isRound ? Roll({0, 360}) : Direction;
        Vector2 offset(0);
        // The square root spreads points evenly by area: a roll of 0.25 lands at half the radius,
        // within which a quarter of the disc lies.
        if (isRound) offset = Heading(angle) * Radius * (Shape == EmitterShape::Ring ? 1 : std::sqrt(Roll()));
        if (Shape == EmitterShape::Box) offset = box.Min() + box.Size() * Vector2{Roll(), Roll()};
        // Particles left behind by a moving emitter start at random points along the way it came
        // since its last run, rather than in clumps, one for each frame. For round shapes the
        // angle is also the one the offset was placed at, so they fly outwards, give or take half
        // the spread.
        Particles_.push_back({
            .Origin = Vector2(toSpace[3]) - (FollowsEmitter ? Vector2(0) : way * Roll()),
            .Offset = axes * offset,
            .Velocity = axes * Heading(angle + Roll({-Spread / 2, Spread / 2})) * Roll(StartSpeed),
            .Age = 0,
            .Lifetime = Roll(Lifetime),
            .Size = Roll(StartSize),
            .Rotation = Roll(StartRotation),
            .AngularVelocity = Roll(AngularVelocity),
            .Flutter = Roll(Flutter),
            .Chance = Roll(),
            .Tint = StartColor.Evaluate(InverseLerp(0, Duration, Elapsed_), Roll()),
        });
    }
    SetVerticesDirty();
}

// The seed is taken at the first roll, from the names and places in the tree at that moment. Begin
// does not reset the generator, so playing again goes on with new numbers.
float ParticleSystem::Roll(FloatRange range) {
    if (!Random_) Random_.emplace(PlaceSeed(*GetObject()));
    return LerpUnclamped(range.Min, range.Max, std::uniform_real_distribution<float>()(*Random_));
}

// Both gradients are given the particle's one Chance, rolled at its birth, so a random choice of
// colour stays put from frame to frame.
Color ParticleSystem::ColorOf(const Particle& particle) const {
    Color color = GetColor() * particle.Tint;
    if (ColorOverLifetime) {
        color = color * ColorOverLifetime->Evaluate(InverseLerp(0, particle.Lifetime, particle.Age), particle.Chance);
    }
    if (ColorBySpeed) {
        const float pace = InverseLerp(SpeedRange.Min, SpeedRange.Max, glm::length(particle.Velocity));
        color = color * ColorBySpeed->Evaluate(pace, particle.Chance);
    }
    return color;
}

void ParticleSystem::OnPopulateMesh(Mesh& mesh) {
    for (const Particle& particle : Particles_) {
        const float growth =
            SizeOverLifetime ? SizeOverLifetime->Evaluate(InverseLerp(0, particle.Lifetime, particle.Age)) : 1;
        // Flutter is in turns a second and squashes the height as if the quad tumbled: at 0.5, it
        // is edge-on after half a second and upside down at full height after one.
        const Vector2 half =
            Vector2(Aspect, std::cos(2 * Pi * particle.Flutter * particle.Age)) * particle.Size * growth / 2.f;
        const int first = mesh.VertexCount();
        mesh.AddQuad(-half, half, ColorOf(particle), Vector2(Picture ? 0 : -1), Vector2(1));
        // The quad was built around zero, so turning it before adding origin and offset spins it
        // about its own centre.
        for (int i = first; i < mesh.VertexCount(); ++i) {
            Vector3& position = mesh.Vertices[i].Position;
            position = {particle.Origin + particle.Offset + Turned(position, particle.Rotation), 0};
        }
    }
}

void ParticleSystem::Paint(Painter& painter) {
    if (!Picture) return EffectGraphic::Paint(painter);
    // The larger end of StartSize, whichever way round the range is given, and at least 1: sizes
    // from 20 to 30 with an Aspect of 2 give (60, 30).
    const Vector2 largest = Vector2(Aspect, 1) * std::max({StartSize.Min, StartSize.Max, 1.f});
    const Mesh& mesh = GetMesh();
    painter.DrawFreeMesh(mesh, MeshBounds(), MaterialOrDefault(), Picture.Get(), largest);
}

}  // namespace Velkor
