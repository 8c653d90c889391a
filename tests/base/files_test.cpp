#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "base/files.h"

namespace Velkor {
namespace {

namespace fs = std::filesystem;

TEST(FilesTest, WriteReplacesTheFileAndLeavesNoDraftBehind) {
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "a/b/state";
    Files::Write(file, "first");
    Files::Write(file, "second");
    EXPECT_EQ(Files::Read(file), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(FilesTest, AWriterKilledAtAnyMomentLeavesTheOldBytesOrTheNew) {
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "state";
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    Files::Write(file, a);
    std::mt19937 random(7);
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = 0;; ++i) Files::Write(file, i % 2 ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(200, 20000)(random)));
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string found = Files::Read(file);
        ASSERT_TRUE(found == a || found == b) << "a cut file of " << found.size() << " bytes after kill " << kill;
    }
}

}  // namespace
}  // namespace Velkor
