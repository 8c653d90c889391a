/*
 * Turns the stored exception into a short support code by rethrowing it, as an `exception_ptr`
 * does not show its type otherwise.
 */
#include "tamsel/plugins/attribution/attribution_response.h"

namespace Velkor::Tamsel::Plugins {

std::string AttributionSupportCode::Code() const {
    if (!Exception) return "";
    try {
        std::rethrow_exception(Exception);
    } catch (const GenerateInviteLinkException&) {
        return "af-invitelink";
    } catch (...) {
        return "af-unknown";
    }
}

}  // namespace Velkor::Tamsel::Plugins
