#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/type_info.h"

/// Declares an `enum class` whose members' names are known at run time. Values are integer literals:
/// `NAMED_ENUM(GameMode, Unknown = 0, Classic, Zen);`
#define NAMED_ENUM(Name, ...) VELKOR_ENUM(inline, Name, #__VA_ARGS__, __VA_ARGS__)

/// The same, inside a class.
#define NESTED_ENUM(Name, ...) VELKOR_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)

#define VELKOR_ENUM(Linkage, Name, Declaration, ...)                                       \
    enum class Name : int { __VA_ARGS__ };                                                 \
    [[maybe_unused]] Linkage const ::Velkor::EnumType& DescribeType(::Velkor::Tag<Name>) { \
        static const ::Velkor::EnumType type(#Name, Declaration);                          \
        return type;                                                                       \
    }                                                                                      \
    static_assert(true)

namespace Velkor {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { DescribeType(Tag<E>{}) } -> std::same_as<const EnumType&>;
};

/// The member's name; a value without one gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeType(Tag<E>{}).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = DescribeType(Tag<E>{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
    return DescribeType(Tag<E>{}).IsDefined(static_cast<int>(value));
}

/// All members, in the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : DescribeType(Tag<E>{}).Members()) values.push_back(static_cast<E>(member.Value));
    return values;
}

}  // namespace Velkor
