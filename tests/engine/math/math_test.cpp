/*
 * Checks colours written as hex text and read back, and curves and a gradient evaluated at,
 * between and past their keys.
 */
#include <gtest/gtest.h>

#include "engine/math/curve.h"

namespace Velkor {
namespace {

TEST(ColorTest, HexGoesBothWaysAndRefusesOtherTexts) {
    EXPECT_EQ(Color::FromHex("#3e70f180")->ToHex(), "3E70F180");
    EXPECT_EQ(Color::FromHex("2B1740")->ToHex(), "2B1740FF");
    // Channels are clamped to 0 to 1 first; 0.5 times 255 is 127.5, which must come out as 128,
    // hex 80.
    EXPECT_EQ((Color{2, -1, 0.5f, 1}).ToHex(), "FF0080FF");
    for (const char* text : {"", "#fff", "12345G", "-12345", "1234567"}) EXPECT_FALSE(Color::FromHex(text)) << text;
}

TEST(CurveTest, PassesThroughItsKeysWithoutSwingingPastAPeak) {
    const AnimationCurve curve{{{0, 0}, {0.2f, 1}, {1, 0}}};
    EXPECT_EQ(curve.Evaluate(0.2f), 1);
    EXPECT_EQ(curve.Evaluate(7), 0);
    for (int step = 0; step <= 100; ++step) EXPECT_LE(curve.Evaluate(step / 100.f), 1);
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Gradient::Between(Color::Black, Color::White).Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace Velkor
