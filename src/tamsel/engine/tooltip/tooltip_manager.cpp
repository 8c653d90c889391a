/*
 * Keeps at most one active tooltip, instantiated under a parent from a template registered by
 * class. Creating another destroys the current one at once, while a pointer press starts
 * HideActiveTooltip, which waits for the hide before destroying. Both work on ActiveTooltip_, so
 * it can change during that wait.
 */
#include "tamsel/engine/tooltip/tooltip_manager.h"

#include "base/format.h"
#include "engine/input/event_system.h"

namespace Velkor::Tamsel::Engine {

Task<> BaseTooltipController::Show() {
    Hidden_ = false;
    return InternalShow();
}

Task<> BaseTooltipController::Hide() {
    return std::exchange(Hidden_, true) ? CompletedTask() : InternalHide();
}

void TooltipManager::RegisterTooltipControllerTemplate(const Handle<BaseTooltipController>& tooltipTemplate) {
    const BaseTooltipController& tooltip = *tooltipTemplate;
    RegisteredTooltips_.Add(typeid(tooltip), tooltipTemplate.Lock());
}

Handle<BaseTooltipController> TooltipManager::CreateTooltip(const std::type_info& type, const AnyObject& parent) {
    const int id = parent->GetObject()->InstanceId();
    if (ActiveTooltip_.Controller && ActiveTooltip_.Id == id) return nullptr;
    // Cleared before the lookup, so an unregistered type leaves no active tooltip when it throws.
    // The old one goes without its Hide.
    Destroy(std::exchange(ActiveTooltip_, {}).Controller);

    const Handle<BaseTooltipController> tooltipTemplate = RegisteredTooltips_.Find(type).Cast<BaseTooltipController>();
    if (!tooltipTemplate) throw ArgumentError(Strings::Format("Tooltip \"{0}\" não registrada.", FullNameOf(type)));
    ActiveTooltip_ = {id, Instantiate(tooltipTemplate, parent)};
    return ActiveTooltip_.Controller;
}

Task<> TooltipManager::HideActiveTooltip() {
    const Handle<BaseTooltipController> tooltip = ActiveTooltip_.Controller;
    if (!tooltip) co_return;
    co_await tooltip->Hide();
    Destroy(tooltip);
    // A tooltip created during the wait has taken this place and must stay.
    if (ActiveTooltip_.Controller == tooltip) ActiveTooltip_ = {};
}

void TooltipManager::OnUpdate() {
    if (EventSystem::Current().WasPointerPressedThisFrame()) HideActiveTooltip();
}

}  // namespace Velkor::Tamsel::Engine
