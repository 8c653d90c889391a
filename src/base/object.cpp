#include "base/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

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

namespace {

std::string Demangled(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Strings::Replace(Strings::Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""),
                            "::", ".");
}

/// A class's names, worked out once: demangling one takes some microseconds, and an object's name is asked for with
/// every line that it logs, on any thread.
struct Names {
    std::string Full;
    std::string Short;
};

std::string NameOf(const std::type_info& type, std::string Names::* which) {
    static std::mutex guard;
    // Kept to the end of the process, for what logs while statics are destroyed.
    static auto& known = *new std::unordered_map<std::type_index, Names>();
    const std::scoped_lock lock(guard);
    const auto [entry, isNew] = known.try_emplace(type);
    Names& names = entry->second;
    if (isNew) {
        names.Full = Demangled(type);
        const std::string plain = names.Full.substr(0, names.Full.find('<'));
        names.Short = plain.substr(plain.rfind('.') + 1);
    }
    return names.*which;
}

}  // namespace

std::string FullNameOf(const std::type_info& type) {
    return NameOf(type, &Names::Full);
}

std::string ShortNameOf(const std::type_info& type) {
    return NameOf(type, &Names::Short);
}

}  // namespace Velkor
