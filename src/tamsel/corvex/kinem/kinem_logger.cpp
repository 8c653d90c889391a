/*
 * Hands each message to the shared log under the name Kinem, with its kind alongside.
 */
#include "tamsel/corvex/kinem/kinem_logger.h"

#include "base/logging.h"

namespace Velkor::Tamsel::Corvex::Kinem {

void KinemLogger::Write(std::string_view kind, std::string_view text) {
    Log::I("Kinem", text, kind);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
