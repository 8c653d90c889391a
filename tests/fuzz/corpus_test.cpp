#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "base/console.h"
#include "base/files.h"
#include "base/scope_guard.h"
#include "fuzz/entries.h"

namespace Velkor::Fuzz {
namespace {

/// Each fuzzer's corpus: the inputs it was seeded with, which must be read, and those that once found a fault, named
/// "finding-*", which may be refused but must do no harm.
TEST(FuzzCorpus, TakesEveryInputThatOnceMatteredWithoutAFault) {
    const ScopeGuard ended([] { EndServedGame(); });
    for (const auto& [name, entry] : Entries()) {
        const std::filesystem::path folder = "tests/fuzz/corpus/" + name;
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
        int count = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().string());
            const bool finding = file.path().filename().string().starts_with("finding-");
            // The game logs what it refuses, which for these is no fault.
            std::optional<ConsoleCapture> refusals;
            if (finding) refusals.emplace();
            bool accepted = false;
            EXPECT_NO_THROW(accepted = entry(Files::Read(file.path())));
            if (!finding) EXPECT_TRUE(accepted);
            ++count;
        }
        EXPECT_GT(count, 0) << folder;
    }
}

}  // namespace
}  // namespace Velkor::Fuzz
