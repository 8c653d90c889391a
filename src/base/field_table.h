#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/boxed.h"
#include "base/enum.h"
#include "base/ordered_map.h"
#include "base/reflected.h"
#include "base/reflection.h"

/// Lists the members of a class once, for JSON, the local store, assets and cloning. It stands in the class's .cpp
/// file, in the class's namespace, and the class says `REFLECTED(Class);`:
///
///     FIELD_TABLE(RankingRow, (BaseRow), Position, Name_, (Badge_, Optional), (Temas_, "_temas"), OnTap);
///
/// The second argument holds the bases that have tables, or is `()`. A field is known by its name without a trailing
/// underscore. In parentheses it takes FieldFlags or another name. A method without parameters can be listed too, for
/// events that are bound in data. The targets of Ref and Handle fields must be complete types here.
#define FIELD_TABLE(Class, Bases, ...)                                                             \
    const ::Velkor::ClassType& DescribeType(::Velkor::Tag<Class>) {                                \
        VELKOR_TABLE_BODY(Class, Bases, __VA_ARGS__)                                               \
    }                                                                                              \
    [[maybe_unused]] static const ::Velkor::ClassType& VELKOR_JOIN(registeredClass, __COUNTER__) = \
        DescribeType(::Velkor::Tag<Class>{})

/// The same inside the body of a class template, in place of REFLECTED. It is registered on first use.
#define INLINE_FIELD_TABLE(Class, Bases, ...)                              \
    friend const ::Velkor::ClassType& DescribeType(::Velkor::Tag<Class>) { \
        VELKOR_TABLE_BODY(Class, Bases, __VA_ARGS__)                       \
    }                                                                      \
    static_assert(true)

#define VELKOR_TABLE_BODY(Class, Bases, ...)                                                       \
    using DescribedClass = Class;                                                                  \
    static const ::Velkor::ClassType table(typeid(DescribedClass), [](::Velkor::ClassType& type) { \
        using enum ::Velkor::FieldFlag;                                                            \
        ::Velkor::ClassBuilder<DescribedClass> builder(type);                                      \
        builder.template AddBases<VELKOR_UNWRAP(Bases)>();                                         \
        __VA_OPT__(VELKOR_RESCAN(VELKOR_ENTRIES(__VA_ARGS__)))                                     \
    });                                                                                            \
    return table;

#define VELKOR_JOIN(a, b) VELKOR_JOIN_NOW(a, b)
#define VELKOR_JOIN_NOW(a, b) a##b

// VELKOR_UNWRAP drops the parentheses around its argument, if it has any.
#define VELKOR_UNWRAP(x) VELKOR_DROP(VELKOR_MARK x)
#define VELKOR_MARK(...) VELKOR_MARK __VA_ARGS__
#define VELKOR_DROP(...) VELKOR_DROP_NOW(__VA_ARGS__)
#define VELKOR_DROP_NOW(...) DROPPED_##__VA_ARGS__
#define DROPPED_VELKOR_MARK

#define VELKOR_ENTRY(...) VELKOR_ENTRY_NOW(__VA_ARGS__)
#define VELKOR_ENTRY_NOW(member, ...) builder.template Add<&DescribedClass::member>(#member __VA_OPT__(, ) __VA_ARGS__);

// Each rescan expands one more entry; these allow some eighty.
#define VELKOR_ENTRIES(first, ...) \
    VELKOR_ENTRY(VELKOR_UNWRAP(first)) __VA_OPT__(VELKOR_MORE_ENTRIES VELKOR_PARENTHESES(__VA_ARGS__))
#define VELKOR_MORE_ENTRIES() VELKOR_ENTRIES
#define VELKOR_PARENTHESES ()
#define VELKOR_RESCAN(...) VELKOR_RESCAN_3(VELKOR_RESCAN_3(VELKOR_RESCAN_3(VELKOR_RESCAN_3(__VA_ARGS__))))
#define VELKOR_RESCAN_3(...) VELKOR_RESCAN_2(VELKOR_RESCAN_2(VELKOR_RESCAN_2(VELKOR_RESCAN_2(__VA_ARGS__))))
#define VELKOR_RESCAN_2(...) VELKOR_RESCAN_1(VELKOR_RESCAN_1(VELKOR_RESCAN_1(VELKOR_RESCAN_1(__VA_ARGS__))))
#define VELKOR_RESCAN_1(...) __VA_ARGS__

namespace Velkor {

class DateTime;
class DateTimeOffset;
class Decimal;
class Guid;
class TimeSpan;

const TypeInfo& DescribeType(Tag<bool>);
const TypeInfo& DescribeType(Tag<std::int32_t>);
const TypeInfo& DescribeType(Tag<std::int64_t>);
const TypeInfo& DescribeType(Tag<float>);
const TypeInfo& DescribeType(Tag<double>);
const TypeInfo& DescribeType(Tag<std::string>);
const TypeInfo& DescribeType(Tag<Guid>);
const TypeInfo& DescribeType(Tag<TimeSpan>);
const TypeInfo& DescribeType(Tag<DateTime>);
const TypeInfo& DescribeType(Tag<DateTimeOffset>);
const TypeInfo& DescribeType(Tag<Decimal>);

template <class T>
concept Described = requires { DescribeType(Tag<T>{}); };

namespace Detail {

template <class T>
T& ValueAt(const void* address) {
    return *static_cast<T*>(const_cast<void*>(address));
}

template <class T>
Instance InstanceOf(const Ref<T>& ref) {
    auto* value = const_cast<std::remove_const_t<T>*>(ref.Get());
    if constexpr (std::is_base_of_v<Object, T>) {
        return Instance::Of(value);
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (!value) return {};
        return {ref.Count(), dynamic_cast<void*>(value), FindClass(typeid(*value))};
    } else {
        return {ref.Count(), value, &TypeOf<std::remove_const_t<T>>()};
    }
}

/// What InstanceOf gives for an object just made, which is of its class exactly: its table is looked up once for the
/// class, rather than for each object, which copying a screen's components would.
template <class T>
Instance InstanceOfNew(const Ref<T>& made) {
    if constexpr (std::is_polymorphic_v<T>) {
        static std::atomic<const ClassType*> known = nullptr;
        const ClassType* type = known.load(std::memory_order_relaxed);
        if (!type) {
            // A class without a table may get one later, so that is not remembered.
            type = FindClass(typeid(T));
            known.store(type, std::memory_order_relaxed);
        }
        T* const value = made.Get();
        Object* asObject = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) asObject = value;
        return {made.Count(), static_cast<void*>(value), type, asObject};
    } else {
        return InstanceOf(made);
    }
}

template <class T>
constexpr auto CreatorOf() -> Instance (*)() {
    if constexpr (std::is_default_constructible_v<T>) {
        return [] { return InstanceOfNew(New<T>()); };
    } else {
        return nullptr;
    }
}

/// The address of the instance as a value of that type, or null.
void* CastInstance(const Instance& instance, const TypeInfo& target);

template <class Pointer, class T>
struct PointerTypeOf : PointerType {
    using Plain = std::remove_const_t<T>;

    explicit PointerTypeOf(TypeKind kind) : PointerType(kind, ShortNameOf(typeid(T)), Tag<Pointer>{}) {
        TargetId = &typeid(T);
        Target = []() -> const TypeInfo* {
            if constexpr (Described<Plain>) return &TypeOf<Plain>();
            return nullptr;
        };
        Get = [](const void* pointer) { return InstanceOf(Handle<T>(ValueAt<Pointer>(pointer)).Lock()); };
        TrySet = [](void* pointer, const Instance& instance) {
            T* target = Cast(instance);
            if (instance && !target) return false;
            ValueAt<Pointer>(pointer) = Ref<T>(target, instance.Owner);
            return true;
        };
        if constexpr (std::is_same_v<Pointer, Ref<T>>) CreateTarget = CreatorOf<Plain>();
        if constexpr (std::is_base_of_v<Object, T>) {
            GetObject = [](const void* pointer) -> Object* { return HeldObject(ValueAt<Pointer>(pointer)); };
            PointAtCounterpart = [](void* pointer, Object* counterpart) {
                Pointer& held = ValueAt<Pointer>(pointer);
                Plain* const current = HeldObject(held);
                const std::ptrdiff_t offset = reinterpret_cast<const char*>(current) -
                                              reinterpret_cast<const char*>(static_cast<const Object*>(current));
                held = Pointer(reinterpret_cast<T*>(reinterpret_cast<char*>(counterpart) + offset));
            };
        }
    }

    /// The object pointed at while its memory lives, destroyed or not.
    static Plain* HeldObject(const Pointer& held)
        requires std::is_base_of_v<Object, T>
    {
        if constexpr (std::is_same_v<Pointer, Ref<T>>) {
            return const_cast<Plain*>(held.Get());
        } else {
            if (held.Count().IsFreed()) return nullptr;
            // A destroyed object is still there until its memory goes.
            if (T* live = held.Get()) return const_cast<Plain*>(live);
            return const_cast<Plain*>(held.Lock().Get());
        }
    }

    static T* Cast(const Instance& instance) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return dynamic_cast<T*>(instance.AsObject);
        } else {
            return static_cast<T*>(CastInstance(instance, TypeOf<Plain>()));
        }
    }
};

template <class Optional, class T>
struct OptionalTypeOf : OptionalType {
    OptionalTypeOf() : OptionalType(TypeKind::Optional, "optional", Tag<Optional>{}) {
        Element = &TypeOf<T>;
        Get = [](const void* value) -> void* {
            return ValueAt<Optional>(value) ? &*ValueAt<Optional>(value) : nullptr;
        };
        Emplace = [](void* value) -> void* { return &ValueAt<Optional>(value).emplace(); };
        Reset = [](void* value) { ValueAt<Optional>(value).reset(); };
    }
};

template <class T>
struct ListTypeOf : ListType {
    using List = std::vector<T>;

    ListTypeOf() : ListType(TypeKind::List, "list", Tag<List>{}) {
        Element = &TypeOf<T>;
        Size = [](const void* list) { return ValueAt<List>(list).size(); };
        At = [](const void* list, std::size_t index) -> void* { return &ValueAt<List>(list)[index]; };
        Resize = [](void* list, std::size_t size) {
            auto& items = ValueAt<List>(list);
            while (items.size() > size) items.pop_back();
            while (items.size() < size) items.push_back(T());
        };
    }
};

template <class Map, class K, class V>
struct MapTypeOf : MapType {
    MapTypeOf() : MapType(TypeKind::Map, "map", Tag<Map>{}) {
        Key = &TypeOf<K>;
        Value = &TypeOf<V>;
        ForEach = [](const void* map, const Visitor& visit) {
            for (auto& entry : ValueAt<Map>(map)) visit(&entry.first, &entry.second);
        };
        Insert = [](void* map, const std::function<void(void*)>& fillKey) -> void* {
            K key{};
            fillKey(&key);
            return &ValueAt<Map>(map)[key];
        };
        Clear = [](void* map) { ValueAt<Map>(map) = Map(); };
    }
};

}  // namespace Detail

template <class T>
const TypeInfo& DescribeType(Tag<Ref<T>>) {
    static const Detail::PointerTypeOf<Ref<T>, T> type(TypeKind::Ref);
    return type;
}

template <class T>
const TypeInfo& DescribeType(Tag<Handle<T>>) {
    static const Detail::PointerTypeOf<Handle<T>, T> type(TypeKind::Handle);
    return type;
}

template <class T>
const TypeInfo& DescribeType(Tag<std::optional<T>>) {
    static const Detail::OptionalTypeOf<std::optional<T>, T> type;
    return type;
}

template <class T>
const TypeInfo& DescribeType(Tag<Boxed<T>>) {
    static const Detail::OptionalTypeOf<Boxed<T>, T> type;
    return type;
}

template <class T>
const TypeInfo& DescribeType(Tag<std::vector<T>>) {
    static const Detail::ListTypeOf<T> type;
    return type;
}

template <class K, class V>
const TypeInfo& DescribeType(Tag<OrderedMap<K, V>>) {
    static const Detail::MapTypeOf<OrderedMap<K, V>, K, V> type;
    return type;
}

template <class K, class V>
const TypeInfo& DescribeType(Tag<std::map<K, V>>) {
    static const Detail::MapTypeOf<std::map<K, V>, K, V> type;
    return type;
}

/// Fills in a ClassType for FIELD_TABLE.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassType& type) : Type_(type) { type.Create_ = Detail::CreatorOf<T>(); }

    template <class... Bases>
    void AddBases() {
        (Type_.Bases_.push_back({&ClassOf<Bases>(), &CastToBase<Bases>}), ...);
    }

    template <auto Member, class... Qualifiers>
    void Add(const char* name, Qualifiers... qualifiers) {
        if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
            Type_.AddMethod(name, [](void* owner) { (void)(static_cast<T*>(owner)->*Member)(); });
        } else {
            using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
            Type_.AddField(name, &TypeOf<Value>,
                           [](void* owner) -> void* { return &(static_cast<T*>(owner)->*Member); });
            (Type_.Qualify(qualifiers), ...);
        }
    }

private:
    template <class Base>
    static void* CastToBase(void* derived) {
        return static_cast<Base*>(static_cast<T*>(derived));
    }

    ClassType& Type_;
};

}  // namespace Velkor
