#pragma once

namespace Velkor {

/// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
double RoundHalfEven(double value, int decimals = 0);

// These stop at the ends of int's range, and give 0 for what is not a number.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

}  // namespace Velkor
