#pragma once

#include <chrono>

namespace Velkor::Drive {

/// How long the calling thread has so far been ready to run while every processor ran something else. Other programs
/// on a loaded machine make this grow; it is zero where the system does not keep the figure.
std::chrono::nanoseconds ProcessorWait();

}  // namespace Velkor::Drive
