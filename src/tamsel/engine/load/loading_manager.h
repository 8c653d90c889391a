#pragma once

#include <vector>

#include "base/scope_guard.h"
#include "engine/scene/component.h"
#include "tamsel/core/i_manager.h"
#include "tamsel/engine/back_manager.h"

namespace Velkor::Tamsel::Engine {

class BaseLoadingController;
class LoadingManager;

/// Keeps the loading overlay up, and swallows the back button, until it is hidden or its last holder drops it.
class LoadingKey : public IBackListener {
public:
    LoadingKey(const Handle<LoadingManager>& loadingManager, const Handle<BackManager>& backManager);
    ~LoadingKey() override;

    /// Throws InvalidOperationError the second time.
    void Hide();
    bool IsLive() const;
    void OnBackClick() override {}

private:
    Handle<LoadingManager> LoadingManager_;
    Handle<BackManager> BackManager_;
};

/// An inline indicator, such as the spinner of a button.
class ILoadingObj : public virtual Object {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The key of an inline indicator.
template <class T>
struct LoadingKeyWithObj {
    void Hide() const {
        if (LoadingObj) static_cast<ILoadingObj&>(*LoadingObj).Hide();
    }

    Handle<T> LoadingObj;
};

/// Shows the full-screen loading overlay for as long as any of its keys is live.
class LoadingManager : public Component, public Core::IManager {
    REFLECTED(LoadingManager);

public:
    void Init(const Handle<BackManager>& backManager);

    /// `onShowComplete` runs once the overlay is fully shown.
    [[nodiscard]] Ref<LoadingKey> Show(Action<Ref<LoadingKey>> onShowComplete = nullptr);
    /// The overlay stays until the guard is released or goes out of scope.
    ScopeGuard ShowScoped();
    void Hide(const LoadingKey& key);

    /// Shows the indicator; neither the overlay nor the back button is involved.
    template <std::derived_from<ILoadingObj> T>
    LoadingKeyWithObj<T> Show(const Handle<T>& loadingObj) {
        static_cast<ILoadingObj&>(*loadingObj).Show();
        return {loadingObj};
    }
    ScopeGuard ShowScoped(const Handle<ILoadingObj>& loadingObj);

    bool IsShowing() const { return !Keys_.empty(); }

private:
    friend class LoadingKey;

    void OnCreate() override;
    void OnShown();

    Handle<BaseLoadingController> LoadingController_;

    bool WasShowCalled_ = false;
    std::vector<Action<>> OnShowComplete_;
    Handle<BackManager> BackManager_;
    std::vector<const LoadingKey*> Keys_;
};

}  // namespace Velkor::Tamsel::Engine
