#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/ref.h"
#include "base/type_info.h"

// The reading side of the field tables: what JSON, assets and cloning walk over.

namespace Velkor {

class ClassType;

struct IntegerType : TypeInfo {
    using TypeInfo::TypeInfo;
    std::int64_t (*Get)(const void* value) = nullptr;
    /// Throws ArgumentOutOfRangeError for a number that does not fit.
    void (*Set)(void* value, std::int64_t number) = nullptr;
};

struct RealType : TypeInfo {
    using TypeInfo::TypeInfo;
    bool IsSinglePrecision = false;
    double (*Get)(const void* value) = nullptr;
    void (*Set)(void* value, double number) = nullptr;
};

/// A value that travels as one text: a GUID, date, span, character or decimal.
struct TextualType : TypeInfo {
    using TypeInfo::TypeInfo;
    bool IsNumber = false;  ///< JSON writes it without quotes.
    std::string (*Format)(const void* value) = nullptr;
    /// Throws FormatError.
    void (*Parse)(void* value, std::string_view text) = nullptr;
};

struct OptionalType : TypeInfo {
    using TypeInfo::TypeInfo;
    const TypeInfo& (*Element)() = nullptr;
    /// Null when absent.
    void* (*Get)(const void* optional) = nullptr;
    void* (*Emplace)(void* optional) = nullptr;
    void (*Reset)(void* optional) = nullptr;
};

struct ListType : TypeInfo {
    using TypeInfo::TypeInfo;
    const TypeInfo& (*Element)() = nullptr;
    std::size_t (*Size)(const void* list) = nullptr;
    void* (*At)(const void* list, std::size_t index) = nullptr;
    void (*Resize)(void* list, std::size_t size) = nullptr;
};

struct MapType : TypeInfo {
    using TypeInfo::TypeInfo;
    using Visitor = std::function<void(const void* key, void* value)>;
    const TypeInfo& (*Key)() = nullptr;
    const TypeInfo& (*Value)() = nullptr;
    void (*ForEach)(const void* map, const Visitor& visit) = nullptr;
    /// Has `fillKey` write a key, and gives the address of that key's value, which is added when missing.
    void* (*Insert)(void* map, const std::function<void(void* key)>& fillKey) = nullptr;
    void (*Clear)(void* map) = nullptr;
};

/// A shared value of any type, kept alive.
struct Instance {
    Detail::StrongCount Owner;
    void* Address = nullptr;         ///< Of the whole value, as its Type expects it.
    const TypeInfo* Type = nullptr;  ///< The actual type; null for an Object whose class has no table.
    Object* AsObject = nullptr;      ///< Null when the value is not an Object.

    static Instance Of(Object* object);
    explicit operator bool() const { return Address != nullptr; }
};

/// A Ref (kind Ref) or a Handle (kind Handle).
struct PointerType : TypeInfo {
    using TypeInfo::TypeInfo;
    const std::type_info* TargetId = nullptr;
    /// The declared target; gives null for an interface without a table.
    const TypeInfo* (*Target)() = nullptr;
    Instance (*Get)(const void* pointer) = nullptr;
    /// False, changing nothing, when the instance is not of the target's type. An empty instance clears the pointer.
    bool (*TrySet)(void* pointer, const Instance& instance) = nullptr;
    /// Makes a default value of the declared target; null when that is abstract or has no default constructor.
    Instance (*CreateTarget)() = nullptr;
    /// Where the target is an Object, these spare the look-up of the class that an instance costs. The first gives the
    /// object pointed at while its memory lives, destroyed or not. The second points instead at `counterpart`, a whole
    /// object of the very class of the one pointed at now, as a copy is of its original: the target's part lies at the
    /// same place in both, so no cast is needed. Null for other targets.
    Object* (*GetObject)(const void* pointer) = nullptr;
    void (*PointAtCounterpart)(void* pointer, Object* counterpart) = nullptr;
};

enum class FieldFlag {
    Optional = 1,  ///< A reference that assets may leave empty; other handles must be set.
    Required = 2,  ///< A value that assets must give.
    Ignored = 4,   ///< Kept out of JSON, though assets and cloning see it.
};

struct Field {
    std::string Name;
    const TypeInfo& (*Type)() = nullptr;
    std::function<void*(void* owner)> Locate;
    int Flags = 0;

    void* AddressIn(const void* owner) const { return Locate(const_cast<void*>(owner)); }
    bool Has(FieldFlag flag) const { return (Flags & static_cast<int>(flag)) != 0; }
};

/// A method without parameters that data may call by name.
struct Method {
    std::string Name;
    std::function<void(void* owner)> Invoke;
};

/// The field table of a class. `Name` is the class's name without its namespace.
class ClassType : public TypeInfo {
public:
    /// Registers the class; `describe` lists its own members.
    ClassType(const std::type_info& id, void (*describe)(ClassType&));

    /// The class's own members first, then those of its bases from the nearest outward.
    const std::vector<Field>& Fields() const { return Fields_; }
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    /// True for the class itself too. Only bases listed in the tables count.
    bool DerivesFrom(const ClassType& base) const;
    /// The address of that base within the object, or null.
    void* CastTo(const ClassType& base, void* object) const;

    bool CanCreate() const { return Create_ != nullptr; }
    /// Throws InvalidOperationError for an abstract class or one without a public default constructor.
    Instance Create() const;

    const std::type_info& Id;
    const std::string FullName;  ///< "Velkor.Quillo.Domain.Partida"

private:
    template <class T>
    friend class ClassBuilder;

    struct Base {
        const ClassType* Type;
        void* (*Cast)(void* derived);
    };

    void AddField(std::string_view name, const TypeInfo& (*type)(), void* (*locate)(void*));
    void AddMethod(std::string_view name, void (*invoke)(void*));
    void Qualify(FieldFlag flag);
    void Qualify(std::string_view name);
    void Inherit(const Base& base);

    std::vector<Base> Bases_;
    std::vector<Field> Fields_;
    std::vector<Method> Methods_;
    Instance (*Create_)() = nullptr;
};

const ClassType* FindClass(const std::type_info& id);
/// By full dotted name, or by short name, which classes of different namespaces may share.
std::vector<const ClassType*> FindClasses(std::string_view name);

template <class T>
const ClassType& ClassOf() {
    return DescribeType(Tag<T>{});
}

}  // namespace Velkor
