#pragma once

#include <string>
#include <string_view>

namespace Velkor::Tamsel::Service::GZipper {

std::string Zip(std::string_view bytes);
/// Throws FormatError for bytes that are not whole gzip data.
std::string UnZip(std::string_view bytes);

}  // namespace Velkor::Tamsel::Service::GZipper
