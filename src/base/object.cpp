#include "base/object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "base/cancellation.h"
#include "base/strings.h"

namespace Velkor {

Object::Object() : Cell_(Detail::Construction::CellOf(this)) {}

Object::Object(const Object&) : Object() {}

Object& Object::operator=(const Object&) {
    return *this;
}

Object::~Object() {
    if (Destroyed_) Destroyed_->Cancel();
}

bool Object::IsDestroyed() const {
    return Detail::IsDestroyed(Cell_);
}

CancellationToken Object::DestroyToken() const {
    if (!Destroyed_) Destroyed_ = std::make_unique<CancellationSource>();
    if (IsDestroyed()) Destroyed_->Cancel();
    return Destroyed_->Token();
}

std::string Object::TypeName() const {
    return ShortNameOf(typeid(*this));
}

Detail::Cell* Object::LifetimeCell() const {
    if (!Cell_) throw InvalidOperationError(TypeName() + " must be made with New() to be referenced.");
    return Cell_;
}

void Object::MarkDestroyed() {
    Detail::MarkDestroyed(Cell_);
    if (Destroyed_) Destroyed_->Cancel();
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
