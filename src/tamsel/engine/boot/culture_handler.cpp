/*
 * Remembers the culture that is current at construction, so the process can be switched to the
 * invariant one and back.
 */
#include "tamsel/engine/boot/culture_handler.h"

#include "base/logging.h"

namespace Velkor::Tamsel::Engine {

CultureHandler::CultureHandler() : CultureInfo(Culture::Current()) {
    // The last hyphen counts: "zh-Hans-CN" gives "CN".
    const std::size_t hyphen = CultureInfo.Name.rfind('-');
    if (hyphen != std::string::npos) RegionInfo = CultureInfo.Name.substr(hyphen + 1);
}

void CultureHandler::UseInvariantCulture(bool useInvariant) const {
    if (!useInvariant) return;
    if (Culture::Current().Name.empty()) Log::I(this, "CurrentCulture already InvariantCulture");
    Culture::SetCurrent(Culture::Invariant());
}

}  // namespace Velkor::Tamsel::Engine
