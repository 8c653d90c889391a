/*
 * Keeps the last measured keyboard height, margin included, in a stored document and announces
 * real changes.
 */
#include "quillo/service/settings/keyboard_service.h"

#include <cmath>

#include "quillo/domain/settings/keyboard_config.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

constexpr float MarginPixels = 10;
constexpr float LowestKeyboardPixels = 100;

}  // namespace

float KeyboardService::KeyboardScreenHeight() const {
    return KeyboardConfig_->KeyboardScreenHeight;
}

void KeyboardService::LoadOrCreateSettings() {
    KeyboardConfig_ = LoadOrCreateDocument<KeyboardConfig>();
}

void KeyboardService::UpdateKeyboardScreenHeightIfNecessary(float height) {
    const float withMargin = height + MarginPixels;
    // A height of 89 gives 99 and is ignored, while 90 gives 100 and passes. With 310 stored, a
    // report of 300.5 gives 310.5, which is less than 1 away and is dropped.
    if (withMargin < LowestKeyboardPixels || std::abs(withMargin - KeyboardScreenHeight()) < 1) return;
    KeyboardConfig_->KeyboardScreenHeight = withMargin;
    SaveDocument(KeyboardConfig_);
    // Comes after the new height is set, so handlers that read it get the new value.
    OnKeyboardSizeChanged.Invoke();
}

}  // namespace Velkor::Quillo::Service
