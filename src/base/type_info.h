#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velkor {

/// Names a type in a call. A type joins the field tables by an overload `const TypeInfo& DescribeType(Tag<T>)`.
template <class T>
struct Tag {};

enum class TypeKind { Bool, Integer, Real, String, Textual, Enum, Optional, List, Map, Ref, Handle, Class, Custom };

template <class T>
void CopyValue(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
void* MakeValue() {
    return new T();
}

template <class T>
void FreeValue(void* value) {
    delete static_cast<T*>(value);
}

/// What JSON, assets and cloning need to know of a type to handle its values through `void*`.
/// Bool is a `bool` and String a `std::string`; Custom belongs to whoever defined it; each other kind has a subclass.
class TypeInfo {
public:
    using CopyFunction = void (*)(void* to, const void* from);
    using MakeFunction = void* (*)();
    using FreeFunction = void (*)(void* value);

    TypeInfo(TypeKind kind, std::string name, CopyFunction copy, MakeFunction make = nullptr,
             FreeFunction free = nullptr);
    /// A plain C++ value, which is assigned, made and freed as the language does.
    template <class T>
    TypeInfo(TypeKind kind, std::string name, Tag<T>)
        : TypeInfo(kind, std::move(name), &CopyValue<T>, &MakeValue<T>, &FreeValue<T>) {}
    TypeInfo(const TypeInfo&) = delete;
    virtual ~TypeInfo();

    template <class Subclass>
    const Subclass& As() const {
        return static_cast<const Subclass&>(*this);
    }

    const TypeKind Kind;
    const std::string Name;
    /// Plain assignment. Null for classes, which are copied field by field, and for what cannot be assigned.
    const CopyFunction Copy;
    /// A value of the type by itself, as it is by default, and the end of such a value. Null for classes, which their
    /// table makes, and for what has no default.
    const MakeFunction Make;
    const FreeFunction Free;
};

template <class T>
const TypeInfo& TypeOf() {
    return DescribeType(Tag<T>{});
}

/// An enumeration with a 32-bit value and the names of its members.
class EnumType : public TypeInfo {
public:
    struct Member {
        std::string Name;
        int Value;
    };

    /// Reads the members from their declaration, "A = 1, B, C = -4".
    EnumType(std::string name, std::string_view declaration);

    static int Get(const void* value);
    static void Set(void* value, int number);

    const std::vector<Member>& Members() const { return Members_; }
    bool IsDefined(int value) const;
    /// The first name with this value, or else its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> Members_;
};

}  // namespace Velkor
