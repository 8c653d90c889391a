/*
 * Checks the dotted names made from a std::type_info, first with repeated questions on one thread
 * and then with the same question from several threads at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/object.h"

namespace Velkor {

struct Outer {
    struct Inner {};
};

template <class T>
struct Holder {};

namespace {

struct Hidden {};

}  // namespace

TEST(TypeNames, AreDottedWithoutTheirArgumentsOrAnonymousNamespaces) {
    EXPECT_EQ(FullNameOf(typeid(Outer::Inner)), "Velkor.Outer.Inner");
    EXPECT_EQ(ShortNameOf(typeid(Outer::Inner)), "Inner");
    EXPECT_EQ(FullNameOf(typeid(Hidden)), "Velkor.Hidden");
    EXPECT_EQ(FullNameOf(typeid(Holder<Outer::Inner>)), "Velkor.Holder<Velkor.Outer.Inner>");
    // Whatever follows the last dot of the full name would be "Inner>", a piece of the argument,
    // so the arguments must not count here.
    EXPECT_EQ(ShortNameOf(typeid(Holder<Outer::Inner>)), "Holder");
    // Asked again, from the names already worked out.
    EXPECT_EQ(ShortNameOf(typeid(Holder<Outer::Inner>)), "Holder");
    EXPECT_EQ(FullNameOf(typeid(Outer::Inner)), "Velkor.Outer.Inner");
}

TEST(TypeNames, AreTheSameOnEveryThread) {
    constexpr int Threads = 8;
    std::vector<std::string> names(Threads);
    std::vector<std::thread> askers;
    for (int each = 0; each < Threads; ++each) {
        // The vector has its full size before the first thread starts, and each thread writes only
        // its own element, so the names need no lock.
        askers.emplace_back([&names, each] { names[each] = ShortNameOf(typeid(Holder<Hidden>)); });
    }
    for (std::thread& asker : askers) asker.join();
    for (const std::string& name : names) EXPECT_EQ(name, "Holder");
}

}  // namespace Velkor
