/*
 * Pins down the small helpers for numbers, lists, name-based GUIDs and folders by their exact
 * results, mostly at the edges where they could go wrong.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "tamsel/util/directory_info_util.h"
#include "tamsel/util/guid_extensions.h"
#include "tamsel/util/list_extensions.h"
#include "tamsel/util/number_util.h"

namespace Velkor::Tamsel::Util {
namespace {

TEST(NumberUtilTest, ShortensWithoutRoundingUp) {
    // Digits are cut, not rounded: 1,999,999 stays 1.99M. `INT_MIN` is here because its positive
    // counterpart does not fit in an int.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {-1500, "-1,500"}, {1'999'999, "1.99M"}, {1'000'000'000, "1.00B"}, {INT_MIN, "-2.14B"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberUtil::ToDisplayableValue(value, "en", true), text);
    // Without the third argument the minus sign is dropped.
    EXPECT_EQ(NumberUtil::ToDisplayableValue(-1234, "de"), "1.234");
    EXPECT_EQ(NumberUtil::ToDisplayableValue(1'050'000, "pt-BR"), "1,05M");
}

TEST(NumberUtilTest, KnowsEnglishOrdinals) {
    // 12 and 111 take "th" although they end in 2 and 1, while 21 follows its last digit. Zero and
    // negatives take "th" too.
    const auto suffixes = Lists::Select(std::vector{1, 2, 3, 4, 12, 21, 111, 0, -1}, &NumberUtil::OrdinalSuffix);
    EXPECT_EQ(ListExtensions::Print(suffixes), "st, nd, rd, th, th, st, th, th, th");
}

TEST(GuidExtensionsTest, NamesGiveTheStandardGuids) {
    const Guid dns = Guid::Parse("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
    // Version 5 hashes the namespace's bytes and then the name, so another byte order would give
    // another GUID.
    EXPECT_EQ(GuidExtensions::CreateNameBasedGuidV5(dns, "www.example.com").ToString(),
              "2ed6657d-e927-568b-95e1-2665a8aea6a2");
    EXPECT_THROW(GuidExtensions::CreateNameBasedGuidV5(dns, " "), ArgumentError);
    EXPECT_THROW(GuidExtensions::CreateNameBasedGuidV5({}, "name"), ArgumentError);
}

TEST(DirectoryInfoUtilTest, CopiesButNeverOverwrites) {
    const TemporaryFolder folder;
    const auto source = folder.Path() / "from";
    const auto destination = folder.Path() / "to";
    Files::Write(source / "inner/file", "text");
    DirectoryInfoUtil::CopyDirectory(source, destination, false);
    // The source holds nothing but a subfolder, which is skipped without the flag. `is_empty`
    // throws on a missing path, so this also shows that the destination was made.
    EXPECT_TRUE(std::filesystem::is_empty(destination));
    DirectoryInfoUtil::CopyDirectory(source, destination, true);
    EXPECT_EQ(Files::Read(destination / "inner/file"), "text");
    // The folders may exist already, as in the copy before; the file in them may not.
    EXPECT_ANY_THROW(DirectoryInfoUtil::CopyDirectory(source, destination, true));
}

}  // namespace
}  // namespace Velkor::Tamsel::Util
