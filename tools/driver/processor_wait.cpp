#include "driver/processor_wait.h"

#include <fstream>

namespace Velkor::Drive {

std::chrono::nanoseconds ProcessorWait() {
    // The time spent running, then the time spent waiting in a run queue, both in nanoseconds.
    std::ifstream stats("/proc/thread-self/schedstat");
    long long running = 0;
    long long waiting = 0;
    if (!(stats >> running >> waiting)) return {};
    return std::chrono::nanoseconds(waiting);
}

}  // namespace Velkor::Drive
