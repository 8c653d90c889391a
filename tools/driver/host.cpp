/*
 * Holds the single host factory, where a later registration replaces an earlier one, and calls it
 * to make the host.
 */
#include "driver/host.h"

#include <utility>

namespace Velkor::Drive {
namespace {

HostFactory& Factory() {
    static HostFactory factory;
    return factory;
}

}  // namespace

bool RegisterHost(HostFactory factory) {
    Factory() = std::move(factory);
    return true;
}

Ref<IHost> MakeHost(const Options& options) {
    return Factory() ? Factory()(options) : nullptr;
}

}  // namespace Velkor::Drive
