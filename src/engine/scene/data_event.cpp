/*
 * Calls the bound methods by name, in list order, then the listeners of code.
 */
#include "engine/scene/data_event.h"

#include "base/field_table.h"

namespace Velkor {

FIELD_TABLE(MethodBinding, (), Target, MethodName);
FIELD_TABLE(DataEvent, (), Bindings);

void DataEvent::Invoke() const {
    // Walks a copy, so that a called method may change Bindings without upsetting the loop.
    for (const MethodBinding& binding : std::vector(Bindings)) {
        const Instance target = Instance::Of(binding.Target.Get());
        if (!target) continue;
        const Method* method = target.Type ? target.Type->As<ClassType>().FindMethod(binding.MethodName) : nullptr;
        // This ends the whole call, leaving later bindings and the listeners uncalled, whereas a
        // missing target is just skipped.
        if (!method) throw KeyNotFoundError(binding.Target->TypeName() + " lists no method " + binding.MethodName);
        method->Invoke(target.Address);
    }
    Event::Invoke();
}

}  // namespace Velkor
