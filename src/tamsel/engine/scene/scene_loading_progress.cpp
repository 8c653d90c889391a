/*
 * Hands the progress of a scene load to the caller's action on the main thread.
 */
#include "tamsel/engine/scene/scene_loading_progress.h"

#include "tamsel/threading/thread_context.h"

namespace Velkor::Tamsel::Engine {

SceneLoadingProgress::SceneLoadingProgress(bool activateSceneOnComplete, Action<SceneLoadingProgress&> onUpdate)
    : InitialActivateSceneOnComplete_(activateSceneOnComplete), ProgressReporter_(std::move(onUpdate)) {}

void SceneLoadingProgress::SetAsyncOperation(Ref<SceneLoad> operation) {
    AsyncOperation_ = std::move(operation);
    // The flag lives on the load, so the choice made at construction can be applied only now. The
    // progress accessors need this call first too.
    SetActivateSceneOnComplete(InitialActivateSceneOnComplete_);
}

void SceneLoadingProgress::OnReportProgress() {
    Threading::ThreadContext::RunOnMainThread(Bind(this, [this] { ProgressReporter_(*this); }));
}

}  // namespace Velkor::Tamsel::Engine
