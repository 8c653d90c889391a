/*
 * Checks that a handler keeps the culture that was current when it was constructed, and switches
 * the process between that one and the invariant culture.
 */
#include "tamsel/engine/boot/culture_handler.h"

#include <gmock/gmock.h>

#include "base/console.h"
#include "base/format.h"
#include "base/scope_guard.h"

namespace Velkor::Tamsel::Engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(CultureHandlerTest, KeepsTheDevicesCultureWhileTheProcessRunsInTheInvariantOne) {
    // The culture is shared by the whole process, so it is put back even when a check throws.
    const ScopeGuard restore([] { Culture::SetCurrent(Culture::Invariant()); });
    Culture::SetCurrent(Culture::FromName("de-AT"));
    const CultureHandler handler;
    EXPECT_EQ(handler.CultureInfo.Name, "de-AT");
    EXPECT_EQ(handler.RegionInfo, "AT");
    // The decimal mark gives the current culture away: a comma in German, a point in the invariant
    // one.
    const auto shown = [] { return Strings::Format(Culture::Current(), "{0}", 2.5); };

    ConsoleCapture console;
    handler.UseInvariantCulture(false);
    EXPECT_EQ(shown(), "2,5");
    handler.UseInvariantCulture(true);
    EXPECT_EQ(shown(), "2.5");
    EXPECT_THAT(console.TakeInfos(), IsEmpty());
    // Asking again changes nothing and is only logged.
    handler.UseInvariantCulture(true);
    EXPECT_THAT(console.TakeInfos(), ElementsAre(EndsWith("][I] CurrentCulture already InvariantCulture")));
    EXPECT_EQ(shown(), "2.5");

    handler.RestoreOriginalCulture();
    EXPECT_EQ(shown(), "2,5");
    EXPECT_EQ(CultureHandler().RegionInfo, "AT");
    // A name without a region part gives an empty region.
    Culture::SetCurrent(Culture::FromName("ru"));
    EXPECT_EQ(CultureHandler().RegionInfo, "");
}

}  // namespace
}  // namespace Velkor::Tamsel::Engine
