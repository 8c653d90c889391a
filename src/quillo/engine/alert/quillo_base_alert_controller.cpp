/*
 * Runs one showing of an alert, from Init through ShowWithSound to a result the caller awaits. The
 * wait ends through Finish, which Close calls with false after the alert is removed, or OnDestroy
 * cancels it.
 */
#include "quillo/engine/alert/quillo_base_alert_controller.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"

namespace Velkor::Quillo::Engine {

FIELD_TABLE(QuilloBaseAlertController, (Tamsel::Engine::BaseAlertController), CloseButton_);

void QuilloBaseAlertController::Init(bool canClose, Action<> onClose) {
    AudioManager_ = GetManager<IAudioManager>();
    CanClose_ = canClose;
    OnClose_ = std::move(onClose);
    CloseButton_->SetActive(canClose);
    if (canClose) CloseButton_->Init(Bind(this, &QuilloBaseAlertController::Close), AudioManager_);
}

Task<bool> QuilloBaseAlertController::ShowWithSound(SoundEffects sound) {
    AudioManager_->PlaySound(sound);
    // InnerShow creates the completion source during this call, so the task can be fetched only
    // afterwards.
    Show();
    return TaskCompletionSource_->GetTask();
}

Task<> QuilloBaseAlertController::InnerShow() {
    return TaskCompletionSource_.emplace().GetTask();
}

Task<> QuilloBaseAlertController::Hide() {
    GetCanvas()->SetActive(false);
    return CompletedTask();
}

Task<> QuilloBaseAlertController::Close() {
    if (!CanClose_ || Hidden()) co_return;
    OnClose_();
    co_await HideAndDestroy();
    Finish(false);
}

void QuilloBaseAlertController::Finish(bool positive) const {
    if (TaskCompletionSource_) TaskCompletionSource_->TrySetResult(positive);
}

void QuilloBaseAlertController::OnDestroy() {
    BaseAlertController::OnDestroy();
    // A hidden alert is skipped because Close calls Finish after HideAndDestroy, and a
    // cancellation here would win over that result.
    if (!Hidden() && TaskCompletionSource_) TaskCompletionSource_->TrySetCancelled();
}

}  // namespace Velkor::Quillo::Engine
