#include "base/quick_cast.h"

#include <gtest/gtest.h>

#include "base/object.h"

namespace Velkor {
namespace {

struct Shape : virtual Object {};
struct Round {
    virtual ~Round() = default;
};
struct Square : Shape {};

/// Reached through a virtual base, the round part of a circle lies at a different distance from its shape part in a
/// circle and in a ring, and so does it while the ring is still being built as a circle.
struct Circle : Shape, virtual Round {
    Circle() {
        SeenWhileBuilt = QuickCast<Round>(static_cast<Shape*>(this));
        ExpectedWhileBuilt = dynamic_cast<Round*>(static_cast<Shape*>(this));
    }
    Round* SeenWhileBuilt = nullptr;
    Round* ExpectedWhileBuilt = nullptr;
};
struct Ring : Circle {
    int Hole = 1;
};

TEST(QuickCastTest, AnswersAsDynamicCastDoes) {
    Square square;
    Circle circle;
    Ring ring;
    Ring secondRing;
    for (int round = 0; round < 2; ++round) {
        for (Shape* shape : std::initializer_list<Shape*>{&square, &circle, &ring, &secondRing, &square}) {
            EXPECT_EQ(QuickCast<Round>(shape), dynamic_cast<Round*>(shape));
            EXPECT_EQ(QuickCast<Circle>(shape), dynamic_cast<Circle*>(shape));
        }
    }
    EXPECT_EQ(QuickCast<Round>(static_cast<Shape*>(nullptr)), nullptr);
    for (const Circle* built : {&circle, static_cast<Circle*>(&ring), static_cast<Circle*>(&secondRing)}) {
        ASSERT_NE(built->ExpectedWhileBuilt, nullptr);
        EXPECT_EQ(built->SeenWhileBuilt, built->ExpectedWhileBuilt);
    }
}

}  // namespace
}  // namespace Velkor
