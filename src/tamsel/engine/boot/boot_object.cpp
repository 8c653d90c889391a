#include "tamsel/engine/boot/boot_object.h"

#include "tamsel/core/i_service.h"

namespace Velkor::Tamsel::Engine {

BootObject::BootObject(const Object& bootable, std::string method)
    : Name(bootable.TypeName()), Method(std::move(method)) {
    if (!dynamic_cast<const Core::IBootable*>(&bootable)) {
        throw InvalidOperationError(FullNameOf(typeid(bootable)) + " nao eh um IBootable");
    }
}

Task<> BootObject::Boot() const {
    if (WithResponse()) throw InvalidCastError("Boot chamado incorretamente (deveria ter chamado BootWithResponse)");
    if (!BootAction) return BootAsyncFunc();
    BootAction();
    return CompletedTask();
}

Task<Core::CallbackResponse<>> BootObject::BootWithResponse() const {
    if (!WithResponse())
        throw InvalidOperationError("BootWithResponse chamado incorretamente (deveria ter chamado Boot)");
    return BootAsyncFuncWithResponse();
}

}  // namespace Velkor::Tamsel::Engine
