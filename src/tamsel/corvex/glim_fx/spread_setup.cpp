/*
 * Picks world positions for a number of objects by drawing random candidates and keeping those far
 * from the positions already chosen. Positions runs the selection, DrawCandidate supplies points
 * in the shape that SpreadType names, and NearestDistance scores them. Each draw advances the
 * shared random generator.
 */
#include "tamsel/corvex/glim_fx/spread_setup.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"
#include "base/random.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

FIELD_TABLE(SpreadSetup, (), SpreadType, InnerRadius, OuterRadius, AngleSlice, AngleOffset, MinAreaX, MaxAreaX,
            MinAreaY, MaxAreaY);

namespace {

constexpr int CandidatesPerPosition = 6;
/// In world units. A candidate that keeps this distance is taken at once; otherwise the loneliest one is.
constexpr float AmpleDistance = 10;

float NearestDistance(Vector3 point, const std::vector<Vector3>& others) {
    // Starting at the cap means that an empty list scores as ample, so the first position takes a
    // single draw.
    float nearest = AmpleDistance;
    for (const Vector3& other : others) nearest = std::min(nearest, glm::distance(point, other));
    return nearest;
}

}  // namespace

std::vector<Vector3> SpreadSetup::Positions(const RectTransform& around, int count, float scale) const {
    std::vector<Vector3> positions;
    for (int i = 0; i < count; ++i) {
        Vector3 best{0};
        float bestDistance = 0;
        for (int attempt = 0; attempt < CandidatesPerPosition && bestDistance < AmpleDistance; ++attempt) {
            const Vector3 candidate = DrawCandidate(around, scale);
            const float distance = NearestDistance(candidate, positions);
            // A tie replaces the best so far. The first candidate therefore gets in even at
            // distance 0, as happens with Center, where the points coincide.
            if (distance < bestDistance) continue;
            best = candidate;
            bestDistance = distance;
        }
        positions.push_back(best);
    }
    return positions;
}

Vector3 SpreadSetup::DrawCandidate(const RectTransform& around, float scale) const {
    Random& random = Random::Shared();
    if (SpreadType == spreadType::RectArea) {
        const auto corners = around.WorldCorners();
        // With shares 0.25 and 0.75, x falls in the middle half of the width. Shares outside 0 to
        // 1 are clamped, which keeps the point within the corners.
        const float x = Lerp(corners[0].x, corners[2].x, random.Range(Clamp01(MinAreaX), Clamp01(MaxAreaX)));
        const float y = Lerp(corners[0].y, corners[1].y, random.Range(Clamp01(MinAreaY), Clamp01(MaxAreaY)));
        return {x, y, 0};
    }
    if (SpreadType == spreadType::Circle) {
        const float radius = random.Range(InnerRadius, OuterRadius) * scale;
        // An offset of 90 with a slice of 90 covers 90 to 180 degrees, the upper left quarter.
        const float angle = random.Range(AngleOffset, AngleOffset + AngleSlice) * DegreesToRadians;
        return around.Position() + radius * Vector3(std::cos(angle), std::sin(angle), 0);
    }
    return around.Position();
}

}  // namespace Velkor::Tamsel::Corvex::GlimFx
