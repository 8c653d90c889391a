#include "base/quick_cast.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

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

template <int N>
struct Numbered : std::conditional_t<N % 3 == 0, Circle, Square> {};

template <int... N>
std::vector<std::unique_ptr<Shape>> NumberedShapes(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Shape>> shapes;
    (shapes.push_back(std::make_unique<Numbered<N>>()), ...);
    return shapes;
}

TEST(QuickCastTest, AnswersForMoreClassesThanItKeepsAtHand) {
    const std::vector<std::unique_ptr<Shape>> shapes = NumberedShapes(std::make_integer_sequence<int, 100>());
    for (int round = 0; round < 3; ++round) {
        for (const auto& shape : shapes) {
            EXPECT_EQ(QuickCast<Round>(shape.get()), dynamic_cast<Round*>(shape.get()));
            EXPECT_EQ(QuickCast<Square>(shape.get()), dynamic_cast<Square*>(shape.get()));
        }
    }
}

}  // namespace
}  // namespace Velkor
