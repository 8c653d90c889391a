/*
 * Converts between density-independent points and pixels, and picks a button style by kind of
 * cost.
 */
#include "quillo/controller/home/home_extensions.h"

#include "engine/render/screen.h"

namespace Velkor::Quillo::Controller {

namespace {

// The density at which one point is exactly one pixel.
constexpr float PointsPerInch = 160;

}  // namespace

// At 320 dpi, 50 points give 320 / 160 * 50 = 100 pixels.
float HomeExtensions::ConvertDpToPixels(float dp) {
    return Screen::Current().Dpi() / PointsPerInch * dp;
}

float HomeExtensions::ConvertPixelsToDp(float pixels) {
    return pixels * PointsPerInch / Screen::Current().Dpi();
}

Engine::MainButtonController::ButtonName HomeExtensions::ToButtonTypeWithCooldown(Domain::CustoType custoType) {
    using enum Engine::MainButtonController::ButtonName;
    if (custoType == Domain::CustoType::Coins) return HomePrimaryCostCoinsTimer;
    // A cost that is neither coins nor an ad falls back to Primary.
    return custoType == Domain::CustoType::Ad ? HomePrimaryIconAdTimer : Primary;
}

}  // namespace Velkor::Quillo::Controller
