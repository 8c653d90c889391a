#pragma once

#include <string>
#include <string_view>

#include "base/field_table.h"
#include "tamsel/jalvo/json.h"

namespace Velkor::Tamsel::Jalvo {

/// How objects become JSON and back.
struct JalvoSettings {
    /// Objects carry their class's name in a last member "_t", by which references to a base class are read back.
    bool PersistTypes = false;
    /// When false, the JSON must hold a member for every field.
    bool PermitirPropertiesNoObjetoQueNaoExistemNoJson = true;
    bool IndentJson = false;

    static constexpr JalvoSettings DefaultSettings() { return {false, true, false}; }
    /// For the documents of the local store.
    static constexpr JalvoSettings DomainSettings() { return {true, true, false}; }
    /// For what travels to and from the game server.
    static constexpr JalvoSettings ModelSettings() { return {false, false, false}; }
};

/// Reads and writes anything that has a field table, and lists, maps, optionals and references of such. Any thread.
///
/// Null reads as an empty text, list, map, optional or reference, and leaves an object that is held by value as it
/// was made; numbers, flags, GUIDs and dates refuse it. Fields flagged `Ignored` and members that match no field are
/// passed over. Failures throw JsonError.
class JalvoConverter {
public:
    JalvoConverter() = default;
    explicit JalvoConverter(JalvoSettings settings) : Settings(settings) {}

    template <Described T>
    Json ToJalvo(const T& value) const {
        return Write(TypeOf<T>(), &value);
    }

    template <Described T>
    std::string ToJsonString(const T& value) const {
        return ToJsonString(ToJalvo(value));
    }
    std::string ToJsonString(const Json& json) const;

    /// `ToObject<Ref<Model>>(json)` for a shared object, `ToObject<Model>(json)` for a value.
    template <Described T>
    T ToObject(const Json& json) const {
        T value{};
        Read(json, TypeOf<T>(), &value);
        return value;
    }

    template <Described T>
    T ToObject(const std::string& text) const {
        return ToObject<T>(Json::Parse(text));
    }

    template <Described T>
    T ToObject(const char* text) const {
        return ToObject<T>(Json::Parse(text));
    }

    // The same for values whose type is known only at run time.
    Json Write(const TypeInfo& type, const void* value) const;
    void Read(const Json& json, const TypeInfo& type, void* value) const;

    JalvoSettings Settings;
};

}  // namespace Velkor::Tamsel::Jalvo
