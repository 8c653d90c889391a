/*
 * Checks how an Awaiter shares one asynchronous load among its callers. The function it is given
 * appends a TaskCompletionSource to runs and returns its task, so the size of runs is the number
 * of loads started, and each test decides how a load ends.
 */
#include "quillo/service/awaiter.h"

#include <gtest/gtest.h>

#include "quillo/service/endpoints.h"

namespace Velkor::Quillo::Service {
namespace {

using Result = ServiceResponse<int>;

class AwaiterTest : public testing::Test {
protected:
    std::vector<TaskCompletionSource<Result>> runs;
    Awaiter<int> awaiter{[this] { return runs.emplace_back().GetTask(); }};
};

TEST_F(AwaiterTest, CallersShareARunAndOnlyAFailedOneIsRepeated) {
    const auto first = awaiter.GetOrWaitForResultOf();
    runs[0].TrySetResult(Result::CreateFailEmptyServiceResponse(0, EndPoints::Config_Get));
    EXPECT_TRUE(first.Result().Fail());
    EXPECT_EQ(runs.size(), 1u);

    // The failed answer was not kept, so this call starts run 1. The next caller joins it while it
    // is pending, and one that comes after the success still gets 7 without a third run.
    const auto second = awaiter.GetOrWaitForResultOf();
    const auto third = awaiter.GetOrWaitForResultOf();
    runs[1].TrySetResult(Result::CreateSuccessEmptyServiceResponse(7, EndPoints::Config_Get));
    for (const auto& caller : {second, third, awaiter.GetOrWaitForResultOf()}) EXPECT_EQ(caller.Result().Data, 7);
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(AwaiterTest, ALoadThatThrowsWakesItsWaitersAndIsRunAgain) {
    const auto waiter = awaiter.GetOrWaitForResultOf();
    runs[0].TrySetException(std::make_exception_ptr(FormatError("bad")));
    EXPECT_THROW(waiter.Result(), FormatError);
    // A new run was started and nobody has completed it, so its task is still open.
    EXPECT_FALSE(awaiter.GetOrWaitForResultOf().IsCompleted());
    EXPECT_EQ(runs.size(), 2u);
}

}  // namespace
}  // namespace Velkor::Quillo::Service
