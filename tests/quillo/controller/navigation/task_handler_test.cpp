/*
 * Checks how the handler queues popup tasks, with popups that stay open until the test completes
 * them. A true result moves on to the next task, while false or an exception ends the sequence.
 */
#include "quillo/controller/navigation/task_handler.h"

#include <gtest/gtest.h>

#include "base/console.h"

namespace Velkor::Quillo::Controller {
namespace {

struct Popup : virtual Object {
    // Every opening gets a new completion source, so a result set on Closing reaches the latest
    // opening only.
    Task<bool> Open() {
        ++Opened;
        Closing = {};
        return Closing.GetTask();
    }
    TaskHandler::PopupTask AsTask() { return Bind(this, &Popup::Open); }

    int Opened = 0;
    TaskCompletionSource<bool> Closing;
};

class TaskHandlerTest : public testing::Test {
protected:
    const Ref<TaskHandler> Handler = New<TaskHandler>();
    const Ref<Popup> First = New<Popup>();
    const Ref<Popup> Second = New<Popup>();
    const Ref<Popup> Third = New<Popup>();
};

TEST_F(TaskHandlerTest, RunsEachTaskOnceInTurnUntilOneEndsTheSequence) {
    // First opens at once and the others wait. Second is queued twice and Third is requested again
    // below, yet each opens once.
    for (const auto& popup : {First, Second, Second, Third}) Handler->Execute(popup->AsTask());
    Handler->TryExecuteNow(Third->AsTask());
    EXPECT_EQ(Second->Opened, 0);

    First->Closing.TrySetResult(true);
    Second->Closing.TrySetResult(true);
    EXPECT_EQ(Second->Opened, 1);
    EXPECT_EQ(Third->Opened, 1);

    Handler->Execute(First->AsTask());
    Third->Closing.TrySetResult(false);
    // First was queued again while Third was open, but the false result drops it.
    EXPECT_EQ(First->Opened, 1);
    EXPECT_FALSE(Handler->Executing());
}

TEST_F(TaskHandlerTest, AFailedTaskIsLoggedAndEndsTheSequence) {
    ConsoleCapture console;
    Handler->Execute(First->AsTask());
    Handler->Execute(Second->AsTask());
    First->Closing.TrySetException(std::make_exception_ptr(InvalidOperationError("broken")));
    EXPECT_EQ(console.TakeErrors().size(), 1u);
    EXPECT_EQ(Second->Opened, 0);

    // A failure ends only the running sequence, and the handler still accepts new tasks.
    Handler->Execute(Third->AsTask());
    EXPECT_EQ(Third->Opened, 1);
}

TEST_F(TaskHandlerTest, ATaskOfAPageThatWasLeftDoesNotDisturbTheNextPage) {
    for (const bool result : {true, false}) {
        Third->Opened = 0;
        // The first pass leaves Third open, so the handler is emptied before the second.
        Handler->Clear();
        Handler->Execute(First->AsTask());
        Handler->Clear();
        Handler->Execute(Second->AsTask());
        Handler->Execute(Third->AsTask());

        // This result arrives late, while Second is open. Neither value may start Third or end the
        // new sequence.
        First->Closing.TrySetResult(result);
        EXPECT_EQ(Third->Opened, 0);
        Second->Closing.TrySetResult(true);
        EXPECT_EQ(Third->Opened, 1);
    }
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
