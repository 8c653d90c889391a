/*
 * Shares one overlay among many keys: the first key in Keys_ shows it and removing the last one
 * hides it. Completions wait in OnShowComplete_ until the controller reports back through OnShown;
 * WasShowCalled_ records that this has happened.
 */
#include "tamsel/engine/load/loading_manager.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "tamsel/engine/load/base_loading_controller.h"

namespace Velkor::Tamsel::Engine {

LoadingKey::LoadingKey(const Handle<LoadingManager>& loadingManager, const Handle<BackManager>& backManager)
    : LoadingManager_(loadingManager), BackManager_(backManager) {
    if (BackManager_) BackManager_->Register(this);
}

LoadingKey::~LoadingKey() {
    // A key that was hidden by hand is no longer in Keys_, so destroying it does not hide it
    // twice.
    if (IsLive()) ScopeGuard([this] { Hide(); }).Release();
}

bool LoadingKey::IsLive() const {
    return LoadingManager_ && Lists::Contains(LoadingManager_->Keys_, this);
}

void LoadingKey::Hide() {
    // After a reset there is no overlay left to hide.
    if (!LoadingManager_) return;
    if (BackManager_) BackManager_->Unregister(this);
    LoadingManager_->Hide(*this);
}

FIELD_TABLE(LoadingManager, (Component), LoadingController_);

void LoadingManager::OnCreate() {
    LoadingController_->Hide();
}

void LoadingManager::Init(const Handle<BackManager>& backManager) {
    SetName("LoadingManager");
    BackManager_ = backManager;
}

Ref<LoadingKey> LoadingManager::Show(Action<Ref<LoadingKey>> onShowComplete) {
    if (IsDestroyed()) throw CancelledError();
    const Ref<LoadingKey> key = New<LoadingKey>(this, BackManager_);
    Keys_.push_back(key.Get());
    if (Keys_.size() > 1 && WasShowCalled_) {
        onShowComplete(key);
        return key;
    }
    // Queued before the controller is asked to show, because CanvasLoadingController calls OnShown
    // at once. The stored key also keeps itself alive until its completion has run.
    if (onShowComplete) OnShowComplete_.push_back([onShowComplete, key] { onShowComplete(key); });
    if (Keys_.size() == 1) LoadingController_->Show(Bind(this, &LoadingManager::OnShown));
    return key;
}

void LoadingManager::OnShown() {
    // A completion may itself ask for a key, with another completion.
    while (!OnShowComplete_.empty()) {
        // Taking the whole list out first keeps this loop's iterators valid while completions add
        // new entries.
        for (const Action<>& completion : std::exchange(OnShowComplete_, {})) completion();
    }
    // A completion may have hidden the last key; the next Show must then start the overlay again.
    WasShowCalled_ = IsShowing();
}

ScopeGuard LoadingManager::ShowScoped() {
    return ScopeGuard([key = Show()] { key->Hide(); });
}

ScopeGuard LoadingManager::ShowScoped(const Handle<ILoadingObj>& loadingObj) {
    loadingObj->Show();
    return ScopeGuard(Bind(loadingObj, &ILoadingObj::Hide));
}

void LoadingManager::Hide(const LoadingKey& key) {
    if (!Lists::Remove(Keys_, &key)) throw InvalidOperationError("invalid loading key");
    if (IsShowing()) return;
    if (LoadingController_) LoadingController_->Hide();
    WasShowCalled_ = false;
}

}  // namespace Velkor::Tamsel::Engine
