/*
 * Checks that a file written by Files::Write is replaced as a whole or not at all. The tests
 * overwrite a file normally, make the system refuse a write halfway, and kill a writing process at
 * random moments. After each they read the file back, and the first two also count the folder's
 * entries to find leftovers.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include "base/errors.h"
#include "base/files.h"

namespace Velkor {
namespace {

namespace fs = std::filesystem;

TEST(FilesTest, WriteReplacesTheFileAndLeavesNoDraftBehind) {
    TemporaryFolder folder;
    // Neither a nor b exists yet, so the write has to create them.
    const fs::path file = folder.Path() / "a/b/state";
    Files::Write(file, "first");
    Files::Write(file, "second");
    EXPECT_EQ(Files::Read(file), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

/// Holds the size that this process may give a file, as a full disk would, and lets a write past it fail rather than
/// end the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // By default this signal ends the process; once ignored, the write returns an error
        // instead.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. Keeping the hard one lets the destructor raise it again
        // without privileges.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

TEST(FilesTest, AWriteThatFailsGivesTheSystemsReasonAndKeepsTheOldFile) {
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "state";
    Files::Write(file, "old");
    const std::string many(1 << 16, 'x');
    {
        // 65536 bytes cannot fit in 1024. The limit is lifted at the end of this block, before the
        // checks that follow.
        const FileSizeLimit limit(1024);
        try {
            Files::Write(file, many);
            FAIL() << "a write past the limit succeeded";
        } catch (const IoError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot write " + file.string() + ": File too large");
        }
    }
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

    // A folder that cannot be made, since a file stands in its place, is refused with its reason too.
    try {
        Files::Write(file / "inside", "bytes");
        FAIL() << "a write under a file succeeded";
    } catch (const IoError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write " + (file / "inside").string() + ": Not a directory");
    }
}

// A child overwrites the file again and again until it is killed, and the parent then looks at
// what is left.
TEST(FilesTest, AWriterKilledAtAnyMomentLeavesTheOldBytesOrTheNew) {
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "state";
    // A mebibyte each, so that a write lasts long enough for a kill to fall inside it.
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    Files::Write(file, a);
    // The fixed seed repeats the delays, though not the moments at which the kills land.
    std::mt19937 random(7);
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Never returns, so the child cannot run on into the rest of the test. It starts with
            // b, since the file may hold a.
            for (int i = 0;; ++i) Files::Write(file, i % 2 ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(200, 20000)(random)));
        ::kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that nothing changes the file during the read.
        waitpid(writer, nullptr, 0);
        const std::string found = Files::Read(file);
        ASSERT_TRUE(found == a || found == b) << "a cut file of " << found.size() << " bytes after kill " << kill;
    }
}

}  // namespace
}  // namespace Velkor
