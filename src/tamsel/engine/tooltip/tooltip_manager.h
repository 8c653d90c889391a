#pragma once

#include <typeinfo>

#include "engine/scene/component.h"
#include "tamsel/core/i_manager.h"
#include "tamsel/core/type_map.h"

namespace Velkor::Tamsel::Engine {

/// The base of the views that the TooltipManager shows.
class BaseTooltipController : public Component {
public:
    Task<> Show();
    Task<> Hide();
    bool Hidden() const { return Hidden_; }

protected:
    virtual Task<> InternalShow() { return CompletedTask(); }
    virtual Task<> InternalHide() { return CompletedTask(); }

private:
    bool Hidden_ = true;
};

/// Shows one tooltip at a time, until the next touch anywhere on the screen.
class TooltipManager : public Component, public Core::IManager {
public:
    /// Under the template's actual class. Throws ArgumentError for a second one.
    void RegisterTooltipControllerTemplate(const Handle<BaseTooltipController>& tooltipTemplate);

    /// Takes the place of the active tooltip; null, changing nothing, when that one has the same parent.
    template <class T>
    Handle<T> Create(const AnyObject& parent) {
        return CreateTooltip(typeid(T), parent).template As<T>();
    }
    Task<> HideActiveTooltip();

private:
    struct Tooltip {
        int Id = 0;  ///< Of the parent.
        Handle<BaseTooltipController> Controller;
    };

    void OnUpdate() override;
    Handle<BaseTooltipController> CreateTooltip(const std::type_info& type, const AnyObject& parent);

    Tooltip ActiveTooltip_;
    Core::TypeMap RegisteredTooltips_;
};

}  // namespace Velkor::Tamsel::Engine
