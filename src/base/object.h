#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "base/lifetime.h"

namespace Velkor {

class CancellationSource;
class CancellationToken;

/// The root of classes with identity. Made by New(), an Object can be referenced from `this` (even in its constructor),
/// own callbacks and have coroutine members. Derive from it virtually.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&);
    virtual ~Object();

    /// True once the object's life in the game is over, though a running task may still keep its memory.
    bool IsDestroyed() const { return Detail::IsDestroyed(Cell_); }

    /// Cancelled when the object is destroyed or freed.
    CancellationToken DestroyToken() const;

    /// The actual class's name, without its namespace.
    std::string TypeName() const;

    /// Throws InvalidOperationError for an object that New() did not make.
    Detail::Cell* LifetimeCell() const;

protected:
    /// From here on handles to the object test false and its callbacks do nothing.
    void MarkDestroyed();

private:
    Detail::Cell* Cell_;
    mutable std::unique_ptr<CancellationSource> Destroyed_;
};

/// "Velkor.Quillo.Domain.Partida"
std::string FullNameOf(const std::type_info& type);
/// "Partida"
std::string ShortNameOf(const std::type_info& type);

}  // namespace Velkor
