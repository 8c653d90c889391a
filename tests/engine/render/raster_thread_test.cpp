#include "engine/render/raster_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "base/threads.h"

namespace Velkor {
namespace {

/// Notes whether work was still under way when it was let go.
struct Probe {
    explicit Probe(std::shared_ptr<std::atomic<int>> seen) : Seen(std::move(seen)) {}
    ~Probe() { *Seen = BackgroundWork::IsIdle() ? 0 : 1; }

    std::shared_ptr<std::atomic<int>> Seen;
};

// One who waits for no work to be left, as the tests and the driver do between frames, may then count the live
// objects: a job that stops counting as work before all that it holds is gone leaves them to find it.
TEST(RasterThreadTest, AJobCountsAsWorkUnderWayUntilAllThatItHeldIsGone) {
    RasterThread thread;
    const auto seen = std::make_shared<std::atomic<int>>(-1);
    thread.Add([probe = std::make_shared<Probe>(seen)] {}, [](std::exception_ptr) {});
    ASSERT_TRUE(MainThread::Settle());
    EXPECT_EQ(*seen, 1);
}

}  // namespace
}  // namespace Velkor
