/*
 * Carries data between YAML files, Json and the program's reflected types. LoadYaml parses a file
 * and converts its nodes into Json; WriteValue and ReadValue then walk a value by its TypeInfo,
 * calling the helpers for lists, maps and classes, which call them back for each element. Values
 * travel as untyped pointers, so the type passed must be the one that the address really holds.
 * Reading is strict about unknown fields and enum names, which throw.
 */
#include "server/json.h"

#include <yaml-cpp/yaml.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"

namespace Velkor::Server {
namespace {

Json ConvertScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags a quoted scalar "!", so "12" in quotes stays text while a bare 12 becomes a
    // number.
    const bool quoted = node.Tag() == "!";
    if (quoted) return text;
    // Only these two spellings are booleans; a bare no, as in a country code, stays text.
    if (text == "true" || text == "false") return text == "true";
    // Tried before the real number, so that 5 stays an integer and does not become 5.0.
    if (const auto integer = Strings::ParseLong(text)) return *integer;
    if (const auto real = Strings::ParseDouble(text)) return *real;
    return text;
}

Json Convert(const YAML::Node& node) {
    if (node.IsScalar()) return ConvertScalar(node);
    if (node.IsSequence()) return ArrayOf(node, Convert);
    // What is left besides a map is an empty value, which becomes null.
    if (!node.IsMap()) return nullptr;
    Json object = Json::object();
    // Keys stay text even when they look like numbers: a key 1 becomes "1".
    for (const auto& member : node) object[member.first.Scalar()] = Convert(member.second);
    return object;
}

Json WriteList(const ListType& type, const void* list) {
    Json array = Json::array();
    for (std::size_t i = 0; i < type.Size(list); ++i) array.push_back(WriteValue(type.Element(), type.At(list, i)));
    return array;
}

Json WriteMap(const MapType& type, const void* map) {
    Json object = Json::object();
    type.ForEach(map, [&](const void* key, void* value) {
        // A JSON key is text, so the map's keys must be of a kind that is written as a string,
        // such as an enum; an integer key makes get throw.
        object[WriteValue(type.Key(), key).get<std::string>()] = WriteValue(type.Value(), value);
    });
    return object;
}

Json WriteFields(const ClassType& type, const void* value) {
    Json object = Json::object();
    for (const Field& field : type.Fields()) object[field.Name] = WriteValue(field.Type(), field.AddressIn(value));
    return object;
}

void ReadEnum(const Json& json, const EnumType& type, void* value) {
    const auto name = json.get<std::string>();
    const std::optional<int> number = type.ValueOf(name);
    if (!number) throw FormatError(type.Name + " has no member " + name);
    EnumType::Set(value, *number);
}

void ReadOptional(const Json& json, const OptionalType& type, void* optional) {
    // Null empties the optional, and so undoes a default that it held.
    if (json.is_null()) return type.Reset(optional);
    ReadValue(json, type.Element(), type.Emplace(optional));
}

void ReadList(const Json& json, const ListType& type, void* list) {
    // Sized before any element is read, so that each address taken stays put. Null has size 0 and
    // gives an empty list; a lone scalar has size 1 and throws at json.at(0).
    type.Resize(list, json.size());
    for (std::size_t i = 0; i < json.size(); ++i) ReadValue(json.at(i), type.Element(), type.At(list, i));
}

void ReadMap(const Json& json, const MapType& type, void* map) {
    for (const auto& member : json.items()) {
        // The key is read inside the callback because a map's key has to be complete before its
        // entry is placed. Entries that the map already holds are not cleared first.
        void* value = type.Insert(map, [&](void* key) { ReadValue(member.key(), type.Key(), key); });
        ReadValue(member.value(), type.Value(), value);
    }
}

void ReadFields(const Json& json, const ClassType& type, void* value) {
    // Goes by the members of the JSON, not by the fields of the type: a field that is absent keeps
    // its value, and a misspelt key throws instead of being passed over.
    for (const auto& member : json.items()) {
        const Field* field = type.FindField(member.key());
        if (!field) throw FormatError(type.Name + " has no field " + member.key());
        ReadValue(member.value(), field->Type(), field->AddressIn(value));
    }
}

}  // namespace

// Only YAML errors are given the file's name here; a failure to read the file passes through as it
// is.
Json LoadYaml(const std::filesystem::path& file) {
    try {
        return Convert(YAML::Load(Files::Read(file)));
    } catch (const YAML::Exception& error) {
        throw FormatError(file.string() + ": " + error.what());
    }
}

// One compact line, in which invalid UTF-8 is replaced instead of throwing. Game builds the
// fingerprints of calls from this text, so a change of format would keep a retry from matching the
// stored one.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Works on a copy, and members of the second object win. Nested objects are replaced whole: {"a":
// {"x": 1}} with {"a": {"y": 2}} gives {"a": {"y": 2}}.
Json With(Json object, const Json& more) {
    object.update(more);
    return object;
}

Json WriteValue(const TypeInfo& type, const void* value) {
    switch (type.Kind) {
        case TypeKind::Bool:
            return *static_cast<const bool*>(value);
        case TypeKind::String:
            return *static_cast<const std::string*>(value);
        case TypeKind::Integer:
            return type.As<IntegerType>().Get(value);
        case TypeKind::Real:
            return type.As<RealType>().Get(value);
        case TypeKind::Textual:
            return type.As<TextualType>().Format(value);
        case TypeKind::Enum:
            return type.As<EnumType>().NameOf(EnumType::Get(value));
        case TypeKind::Optional: {
            const void* content = type.As<OptionalType>().Get(value);
            // An empty optional is written as null, which ReadOptional turns back into an empty
            // one.
            return content ? WriteValue(type.As<OptionalType>().Element(), content) : Json();
        }
        case TypeKind::List:
            return WriteList(type.As<ListType>(), value);
        case TypeKind::Map:
            return WriteMap(type.As<MapType>(), value);
        case TypeKind::Class:
            return WriteFields(type.As<ClassType>(), value);
        default:
            throw NotSupportedError(type.Name + " is not a plain value.");
    }
}

// Each get throws when the JSON is of another kind, with no conversion from text: "5" is not read
// as an integer. Between numbers it does convert, so 2.5 read into an integer becomes 2.
void ReadValue(const Json& json, const TypeInfo& type, void* value) {
    switch (type.Kind) {
        case TypeKind::Bool:
            *static_cast<bool*>(value) = json.get<bool>();
            return;
        case TypeKind::String:
            *static_cast<std::string*>(value) = json.get<std::string>();
            return;
        case TypeKind::Integer:
            return type.As<IntegerType>().Set(value, json.get<std::int64_t>());
        case TypeKind::Real:
            return type.As<RealType>().Set(value, json.get<double>());
        case TypeKind::Textual:
            return type.As<TextualType>().Parse(value, json.get<std::string>());
        case TypeKind::Enum:
            return ReadEnum(json, type.As<EnumType>(), value);
        case TypeKind::Optional:
            return ReadOptional(json, type.As<OptionalType>(), value);
        case TypeKind::List:
            return ReadList(json, type.As<ListType>(), value);
        case TypeKind::Map:
            return ReadMap(json, type.As<MapType>(), value);
        case TypeKind::Class:
            return ReadFields(json, type.As<ClassType>(), value);
        default:
            throw NotSupportedError(type.Name + " is not a plain value.");
    }
}

}  // namespace Velkor::Server
