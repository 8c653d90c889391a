#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "base/console.h"
#include "base/logging.h"
#include "base/random.h"
#include "base/task.h"
#include "base/threads.h"

namespace Velkor {
namespace {

/// Gives every test the same randomness and a clean slate, and fails one that logs an error.
/// A test that expects errors takes them from a ConsoleCapture of its own.
class TestHygiene : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Random::Shared() = Random(1);
        Console_.emplace();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        CancelPendingTasks();
        MainThread::Settle();
        Logger::Shutdown();
        for (const std::string& error : Console_->TakeErrors()) ADD_FAILURE() << "Unexpected error: " << error;
        Console_.reset();
    }

    std::optional<ConsoleCapture> Console_;
};

}  // namespace
}  // namespace Velkor

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Velkor::TestHygiene);
    return RUN_ALL_TESTS();
}
