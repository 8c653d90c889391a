#pragma once

#include "base/callback.h"
#include "engine/scene/scene.h"

namespace Velkor::Tamsel::Engine {

/// Follows the loading of a scene for whoever asked for the navigation.
class ISceneLoadingProgress : public virtual Object {
public:
    virtual void SetAsyncOperation(Ref<SceneLoad> operation) = 0;
    /// Once a frame during the load.
    virtual void OnReportProgress() = 0;
};

/// Reports progress to an action, and can hold the loaded scene back until it is told to let it in.
class SceneLoadingProgress : public ISceneLoadingProgress {
public:
    SceneLoadingProgress(bool activateSceneOnComplete, Action<SceneLoadingProgress&> onUpdate);

    void SetAsyncOperation(Ref<SceneLoad> operation) override;
    void OnReportProgress() override;

    float CurrentProgress() const { return AsyncOperation_->Progress() / SceneLoad::ReadyProgress; }
    bool Done() const { return CurrentProgress() >= 1; }
    bool ActivateSceneOnComplete() const { return AsyncOperation_->AllowSceneActivation; }
    void SetActivateSceneOnComplete(bool activate) { AsyncOperation_->AllowSceneActivation = activate; }
    void ActivateScene() { SetActivateSceneOnComplete(true); }

private:
    Ref<SceneLoad> AsyncOperation_;
    bool InitialActivateSceneOnComplete_;
    Action<SceneLoadingProgress&> ProgressReporter_;
};

}  // namespace Velkor::Tamsel::Engine
