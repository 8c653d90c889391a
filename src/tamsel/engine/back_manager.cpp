#include "tamsel/engine/back_manager.h"

#include "base/clock.h"
#include "base/lists.h"
#include "engine/input/event_system.h"

namespace Velkor::Tamsel::Engine {
namespace {

constexpr TimeSpan RepeatInterval = TimeSpan::FromMilliseconds(300);

}  // namespace

void BackManager::Init() {
    SetName("BackManager");
    EventSystem::Current().BackTapped.Add(Bind(this, &BackManager::OnBackTapped));
}

void BackManager::Register(const Handle<IBackListener>& listener) {
    BackListeners_.push_back(listener);
}

void BackManager::Unregister(const Handle<IBackListener>& listener) {
    Lists::Remove(BackListeners_, listener);
}

void BackManager::TriggerBack() {
    std::erase(BackListeners_, nullptr);
    if (BackListeners_.empty()) throw InvalidOperationError("Nobody listens to the back button.");
    BackListeners_.back().Lock()->OnBackClick();
}

void BackManager::OnBackTapped() {
    const bool triggeredBackRecently = LastTriggeredAt_ && Clock::Monotonic() - *LastTriggeredAt_ < RepeatInterval;
    if (triggeredBackRecently) return;
    LastTriggeredAt_ = Clock::Monotonic();
    TriggerBack();
}

}  // namespace Velkor::Tamsel::Engine
