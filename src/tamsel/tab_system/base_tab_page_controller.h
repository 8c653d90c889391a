#pragma once

#include "engine/scene/component.h"
#include "tamsel/tab_system/tab_context.h"

namespace Velkor::Tamsel::TabSystem {

/// The page that a tab opens. It hears OnInit, WillShow and Show, and later WillHide, Hide and WillDestroy.
class BaseTabPageController : public Component {
    REFLECTED(BaseTabPageController);

public:
    const Ref<ITabPageContext>& Context() const { return Context_; }
    Handle<BaseTabPageController> Init(Ref<ITabPageContext> context);

    // A page that animates calls back when it is done.
    virtual void Show(Action<> onComplete) { onComplete(); }
    virtual void Hide(Action<> onComplete) { onComplete(); }

    virtual void WillShow() {}
    virtual void WillHide() {}
    virtual void WillDestroy() {}

protected:
    virtual void OnInit() {}

private:
    Ref<ITabPageContext> Context_;
};

}  // namespace Velkor::Tamsel::TabSystem
