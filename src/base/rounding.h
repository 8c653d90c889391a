#pragma once

namespace Velkor {

// These stop at the ends of int's range, and give 0 for what is not a number.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

}  // namespace Velkor
