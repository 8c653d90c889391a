#include "base/object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "base/cancellation.h"
#include "base/strings.h"

namespace Velkor {

Object::Object() : cell_(Detail::Construction::CellOf(this)) {}

Object::Object(const Object&) : Object() {}

Object& Object::operator=(const Object&) {
    return *this;
}

Object::~Object() {
    if (destroyed_) destroyed_->Cancel();
}

bool Object::IsDestroyed() const {
    return Detail::IsDestroyed(cell_);
}

CancellationToken Object::DestroyToken() const {
    if (!destroyed_) destroyed_ = std::make_unique<CancellationSource>();
    if (IsDestroyed()) destroyed_->Cancel();
    return destroyed_->Token();
}

std::string Object::TypeName() const {
    return ShortNameOf(typeid(*this));
}

Detail::Cell* Object::LifetimeCell() const {
    if (!cell_) throw InvalidOperationError(TypeName() + " must be made with New() to be referenced.");
    return cell_;
}

void Object::MarkDestroyed() {
    Detail::MarkDestroyed(cell_);
    if (destroyed_) destroyed_->Cancel();
}

std::string FullNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Strings::Replace(Strings::Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""),
                            "::", ".");
}

std::string ShortNameOf(const std::type_info& type) {
    std::string name = FullNameOf(type);
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

}  // namespace Velkor
