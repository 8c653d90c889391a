/*
 * Pads an operation's number to four digits, 42 giving "0042", and joins area and action into a
 * path.
 */
#include "tamsel/service/service_code.h"

#include <fmt/format.h>

namespace Velkor::Tamsel::Service {

std::string ServiceCode::Code() const {
    return fmt::format("{:04}", BaseCode);
}

std::string ServiceEndPointCode::EndPoint() const {
    return std::string(area_).append(action_);
}

}  // namespace Velkor::Tamsel::Service
