/*
 * Stores the context before OnInit runs, so that a page's override can already read it through
 * Context().
 */
#include "tamsel/tab_system/base_tab_page_controller.h"

#include "base/field_table.h"

namespace Velkor::Tamsel::TabSystem {

FIELD_TABLE(BaseTabPageController, (Component));

Handle<BaseTabPageController> BaseTabPageController::Init(Ref<ITabPageContext> context) {
    Context_ = std::move(context);
    OnInit();
    return this;
}

}  // namespace Velkor::Tamsel::TabSystem
