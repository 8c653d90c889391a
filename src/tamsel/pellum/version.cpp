/*
 * Decides by comparing dotted version numbers whether the running version, or a later one, has
 * booted before. A current version must have been set before that question is asked.
 */
#include "tamsel/pellum/version.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "base/strings.h"

namespace Velkor::Tamsel::Pellum {
namespace {

/// The two to four numbers of a dotted version.
std::vector<int> NumbersOf(const std::string& version) {
    // A piece that is not a number becomes -1, which the check below refuses.
    const auto numbers = Lists::Select(Strings::Split(version, "."),
                                       [](const std::string& piece) { return Strings::ParseInt(piece).value_or(-1); });
    if (numbers.size() < 2 || numbers.size() > 4 || Lists::Any(numbers, [](int number) { return number < 0; })) {
        throw FormatError("Not a version number: " + version);
    }
    return numbers;
}

}  // namespace

FIELD_TABLE(Version, (), Id, CurrentApplicationVersion, LastBootedVersion);

Version::Version(std::string currentApplicationVersion) {
    SetCurrentApplicationVersion(std::move(currentApplicationVersion));
}

bool Version::CanBePlayedOffline() const {
    if (Strings::IsBlank(CurrentApplicationVersion))
        throw InvalidOperationError("CurrentApplicationVersion não foi setado");
    // Vectors compare number by number, so 1.9 comes before 1.10, where text would say otherwise.
    // A missing part is not zero: 1.2 comes before 1.2.0.
    return NumbersOf(CurrentApplicationVersion) <= NumbersOf(LastBootedVersion);
}

void Version::SetCurrentApplicationVersion(std::string currentApplicationVersion) {
    if (Strings::IsBlank(currentApplicationVersion)) throw InvalidOperationError("versionNumber não pode ser vazio");
    CurrentApplicationVersion = std::move(currentApplicationVersion);
}

}  // namespace Velkor::Tamsel::Pellum
