/*
 * Turns a source location into a short label for the load that was started there.
 */
#include "quillo/service/awaiter.h"

#include <filesystem>
#include <string_view>

namespace Velkor::Quillo::Service {

std::string DescribeBootCaller(const std::source_location& caller) {
    const std::string_view signature = caller.function_name();
    // "void A::Load()" is cut to "void A::Load", then to "Load"; a name without separators stays
    // whole.
    const std::string_view qualified = signature.substr(0, signature.rfind('('));
    const std::string_view member = qualified.substr(qualified.find_last_of(": ") + 1);
    return std::filesystem::path(caller.file_name()).stem().string().append(".").append(member);
}

}  // namespace Velkor::Quillo::Service
