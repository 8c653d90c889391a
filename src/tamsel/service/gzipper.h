#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Velkor::Tamsel::Service::GZipper {

/// Far above the largest answer that the server gives (the content of every language together is some 22 KB), and
/// low enough that a spoiled or hostile answer cannot take the memory.
constexpr std::size_t LargestUnzippedBytes = 8 * 1024 * 1024;

std::string Zip(std::string_view bytes);
/// Throws FormatError for bytes that are not whole gzip data, or that would unzip to more than the limit.
std::string UnZip(std::string_view bytes, std::size_t limit = LargestUnzippedBytes);

}  // namespace Velkor::Tamsel::Service::GZipper
