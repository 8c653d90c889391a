/*
 * Rounds doubles first, then converts them through one clamping cast.
 */
#include "base/rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Velkor {

int TruncateToInt(double value) {
    // NaN is tested first, as clamp would pass it on to an undefined cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int RoundToInt(double value) {
    // Ties go to even by default: 2.5 gives 2.
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

}  // namespace Velkor
