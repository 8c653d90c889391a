/*
 * Converts reflected values to JSON trees and back, guided by their TypeInfo. Writer and Reader
 * each switch on the type's kind and recurse through elements, map entries and class fields; what
 * is left goes to WriteCustom and ReadCustom, which handle vectors and the tree itself. Both are
 * made anew for each call, so nesting depth and member path start fresh. With PersistTypes,
 * objects carry their class name under a tag, from which the reader can choose the class behind a
 * reference.
 */
#include "tamsel/jalvo/jalvo_converter.h"

#include <fmt/format.h>
#include <array>

#include "engine/math/vector.h"

namespace Velkor::Tamsel::Jalvo {
namespace {

constexpr std::string_view TypeTag = "_t";
/// Stops a cycle of references before it overflows the stack.
constexpr int MaxDepth = 64;

constexpr std::array Axes{"x", "y", "z"};

/// How many axes a vector type has. The only other custom type that JSON knows is the tree itself.
int AxisCount(const TypeInfo& type) {
    // Types are told apart by address, which holds only while each has a single TypeInfo.
    if (&type == &TypeOf<Vector2>()) return 2;
    if (&type == &TypeOf<Vector3>()) return 3;
    throw JsonError(&type == &TypeOf<Vector4>() ? "tipo de vetor desconhecido" : type.Name + " has no JSON form");
}

Json WriteCustom(const TypeInfo& type, const void* value) {
    if (&type == &TypeOf<Json>()) return *static_cast<const Json*>(value);
    auto vector = Json::Object();
    // The vector is read as a run of floats, so its axes must lie in memory in the order of Axes.
    // A Vector2 of 1 and 2 gives x = 1 and y = 2.
    for (int axis = 0; axis < AxisCount(type); ++axis) vector.Set(Axes[axis], static_cast<const float*>(value)[axis]);
    return vector;
}

void ReadCustom(const Json& json, const TypeInfo& type, void* value) {
    if (&type == &TypeOf<Json>()) return type.Copy(value, &json);
    for (int axis = 0; axis < AxisCount(type); ++axis) {
        static_cast<float*>(value)[axis] = static_cast<float>(json[Axes[axis]].AsDouble());
    }
}

// One instance serves one root value: an error thrown on the way leaves depth_ where it stood.
class Writer {
public:
    explicit Writer(const JalvoSettings& settings) : settings_(settings) {}

    Json Write(const TypeInfo& type, const void* value) {
        switch (type.Kind) {
            case TypeKind::Bool:
                return *static_cast<const bool*>(value);
            case TypeKind::Integer:
                return type.As<IntegerType>().Get(value);
            case TypeKind::Real:
                return WriteReal(type.As<RealType>(), value);
            case TypeKind::String:
                return *static_cast<const std::string*>(value);
            case TypeKind::Textual:
                return WriteTextual(type.As<TextualType>(), value);
            case TypeKind::Enum:
                // Enums go out as numbers, though ReadEnum accepts names as well.
                return EnumType::Get(value);
            case TypeKind::Optional:
                return WriteOptional(type.As<OptionalType>(), value);
            case TypeKind::List:
                return WriteList(type.As<ListType>(), value);
            case TypeKind::Map:
                return WriteMap(type.As<MapType>(), value);
            case TypeKind::Ref:
            case TypeKind::Handle:
                return WritePointer(type.As<PointerType>(), value);
            case TypeKind::Class:
                return WriteObject(type.As<ClassType>(), value);
            case TypeKind::Custom:
                break;
        }
        return WriteCustom(type, value);
    }

private:
    static Json WriteReal(const RealType& type, const void* value) {
        const double number = type.Get(value);
        // A float widened to double carries extra digits: 0.1f is about 0.10000000149 there.
        // Narrowing it again hands Json the single-precision value.
        return type.IsSinglePrecision ? Json(static_cast<float>(number)) : Json(number);
    }

    static Json WriteTextual(const TextualType& type, const void* value) {
        // A number type is passed on as its own formatted text, without a detour through a double
        // that could round it.
        return type.IsNumber ? Json::Number(type.Format(value)) : Json(type.Format(value));
    }

    Json WriteOptional(const OptionalType& type, const void* optional) {
        const void* value = type.Get(optional);
        return value ? Write(type.Element(), value) : Json();
    }

    Json WriteList(const ListType& type, const void* list) {
        auto array = Json::Array();
        for (size_t i = 0; i < type.Size(list); ++i) array.Append(Write(type.Element(), type.At(list, i)));
        return array;
    }

    Json WriteMap(const MapType& type, const void* map) {
        auto object = Json::Object();
        type.ForEach(map, [&](const void* key, const void* value) {
            // Keys are written like values, so a key type works only if AsString accepts its JSON
            // form.
            object.Set(Write(type.Key(), key).AsString(), Write(type.Value(), value));
        });
        return object;
    }

    Json WritePointer(const PointerType& type, const void* pointer) {
        const Instance target = type.Get(pointer);
        if (!target) return {};
        if (!target.Type) throw JsonError(fmt::format("This kind of {} has no field table", type.Name));
        // The type that the Instance carries decides what is written. Nothing records which
        // targets were written before, so an object referenced twice is written twice and read
        // back as two.
        return Write(*target.Type, target.Address);
    }

    Json WriteObject(const ClassType& type, const void* value) {
        // Counts the class objects on the current branch, not lists, maps or siblings. The 64th
        // nested object still passes and the 65th throws, even if no cycle is involved.
        if (++depth_ > MaxDepth) throw JsonError(fmt::format("A {} leads back to itself", type.Name));
        auto object = Json::Object();
        for (const Field& field : type.Fields()) {
            if (!field.Has(FieldFlag::Ignored)) object.Set(field.Name, Write(field.Type(), field.AddressIn(value)));
        }
        // This is the short name, the form that NamesAnotherClass compares and FindClasses looks
        // up.
        if (settings_.PersistTypes) object.Set(TypeTag, type.Name);
        --depth_;
        return object;
    }

    const JalvoSettings& settings_;
    int depth_ = 0;
};

// Fills values in place, so after a failure the target keeps whatever was read up to that point.
class Reader {
public:
    explicit Reader(const JalvoSettings& settings) : settings_(settings) {}

    /// Reads a whole value; a failure names the member at which it happened.
    void ReadRoot(const Json& json, const TypeInfo& type, void* value) {
        try {
            Read(json, type, value);
        } catch (const FormatError& error) {
            throw JsonError(WithPath(error));
        } catch (const ArgumentOutOfRangeError& error) {
            throw JsonError(WithPath(error));
        }
    }

private:
    // Only member names are on the path. A failure in any element of a list Items, at its member
    // Price, reads "(at Items.Price)", without the index.
    std::string WithPath(const Error& error) const {
        return path_.empty() ? error.what() : fmt::format("{} (at {})", error.what(), fmt::join(path_, "."));
    }

    void Read(const Json& json, const TypeInfo& type, void* value) {
        switch (type.Kind) {
            case TypeKind::Bool:
                *static_cast<bool*>(value) = json.AsBool();
                return;
            case TypeKind::Integer:
                return type.As<IntegerType>().Set(value, json.AsInt64());
            case TypeKind::Real:
                return type.As<RealType>().Set(value, json.AsDouble());
            case TypeKind::String:
                *static_cast<std::string*>(value) = json.IsNull() ? "" : json.AsString();
                return;
            case TypeKind::Textual:
                return type.As<TextualType>().Parse(value, json.AsString());
            case TypeKind::Enum:
                return EnumType::Set(value, ReadEnum(json, type.As<EnumType>()));
            case TypeKind::Optional:
                return ReadOptional(json, type.As<OptionalType>(), value);
            case TypeKind::List:
                return ReadList(json, type.As<ListType>(), value);
            case TypeKind::Map:
                return ReadMap(json, type.As<MapType>(), value);
            case TypeKind::Ref:
                return ReadReference(json, type.As<PointerType>(), value);
            case TypeKind::Class:
                return ReadObject(json, type.As<ClassType>(), value);
            // Handles can be written but not read: ReadCustom ends in AxisCount, which throws for
            // them.
            case TypeKind::Handle:
            case TypeKind::Custom:
                break;
        }
        ReadCustom(json, type, value);
    }

    static int ReadEnum(const Json& json, const EnumType& type) {
        // A string that names no value goes on to AsInt, just as a number does.
        const auto named = json.IsString() ? type.ValueOf(json.AsString()) : std::nullopt;
        return named ? *named : json.AsInt();
    }

    void ReadOptional(const Json& json, const OptionalType& type, void* optional) {
        json.IsNull() ? type.Reset(optional) : Read(json, type.Element(), type.Emplace(optional));
    }

    void ReadList(const Json& json, const ListType& type, void* list) {
        // Emptied before it is sized, so the elements are new. Otherwise old ones would show
        // through wherever ReadObject leaves a field untouched.
        type.Resize(list, 0);
        if (json.IsNull()) return;
        const auto& items = json.Items();
        type.Resize(list, items.size());
        for (size_t i = 0; i < items.size(); ++i) Read(items[i], type.Element(), type.At(list, i));
    }

    void ReadMap(const Json& json, const MapType& type, void* map) {
        type.Clear(map);
        if (json.IsNull()) return;
        for (const auto& [name, value] : json.Members()) {
            // The key is read before its name joins the path, so a bad key is reported at the map
            // itself.
            void* entry = type.Insert(map, [&](void* key) { Read(name, type.Key(), key); });
            ReadMember(name, value, type.Value(), entry);
        }
    }

    void ReadObject(const Json& json, const ClassType& type, void* object) {
        // Null leaves the object's fields as they were.
        if (json.IsNull()) return;
        for (const Field& field : type.Fields()) {
            if (field.Has(FieldFlag::Ignored)) continue;
            // With this setting an absent field keeps its present value; without it, the lookup
            // below runs for absent names too.
            if (settings_.PermitirPropertiesNoObjetoQueNaoExistemNoJson && !json.Contains(field.Name)) continue;
            ReadMember(field.Name, json[field.Name], field.Type(), field.AddressIn(object));
        }
    }

    void ReadMember(std::string_view name, const Json& json, const TypeInfo& type, void* value) {
        // No guard pops the name when Read throws: the path left standing is what ReadRoot
        // reports. It holds views, so the names must outlive the read.
        path_.push_back(name);
        Read(json, type, value);
        path_.pop_back();
    }

    void ReadReference(const Json& json, const PointerType& type, void* pointer) {
        if (json.IsNull()) {
            type.TrySet(pointer, {});
            return;
        }
        const Instance target =
            NamesAnotherClass(json, type) ? CreateTagged(json[TypeTag].AsString(), type, pointer) : type.CreateTarget();
        if (!target.Type) throw JsonError(fmt::format("A {} has no field table", type.Name));
        Read(json, *target.Type, target.Address);
        // An instance from CreateTarget reaches the pointer only here, once it has been read. One
        // from CreateTagged was already put there as a test of its fit.
        type.TrySet(pointer, target);
    }

    bool NamesAnotherClass(const Json& json, const PointerType& type) const {
        // A type that cannot create its own target depends on the tag, even when PersistTypes is
        // off.
        if (!type.CreateTarget) return true;
        const Json* tag = settings_.PersistTypes && json.IsObject() ? json.Find(TypeTag) : nullptr;
        return tag && tag->AsString() != type.Name;
    }

    /// Classes of different namespaces may share a name; the reference being read decides between them.
    static Instance CreateTagged(const std::string& name, const PointerType& type, void* pointer) {
        const auto candidates = FindClasses(name);
        const auto interfaceName = FullNameOf(*type.TargetId);
        if (candidates.empty()) {
            throw JsonError(fmt::format("Unknown type '{}' implementing interface {}", name, interfaceName));
        }
        // Only a lone candidate gets this message; among several, those that cannot be created are
        // passed over.
        if (candidates.size() == 1 && !candidates.front()->CanCreate()) {
            throw JsonError("Missing Default Constructor for type " + candidates.front()->FullName);
        }
        std::vector<Instance> fitting;
        for (const ClassType* candidate : candidates) {
            if (!candidate->CanCreate()) continue;
            // TrySet doubles as the test of fit, so constructors also run for candidates that are
            // then discarded.
            if (Instance instance = candidate->Create(); type.TrySet(pointer, instance)) fitting.push_back(instance);
        }
        // Of two classes with one name, the one that fits is taken if the other does not. If both
        // or neither fit, this throws, so the order of candidates never decides.
        if (fitting.size() != 1) {
            throw JsonError(fmt::format("{} types named '{}' implement {}", fitting.size(), name, interfaceName));
        }
        return fitting.front();
    }

    // Held by reference, which suffices because a Reader lives only for one call of the converter.
    const JalvoSettings& settings_;
    std::vector<std::string_view> path_;
};

}  // namespace

std::string JalvoConverter::ToJsonString(const Json& json) const {
    return Settings.IndentJson ? json.ToIndentedString() : json.ToString();
}

Json JalvoConverter::Write(const TypeInfo& type, const void* value) const {
    return Writer(Settings).Write(type, value);
}

void JalvoConverter::Read(const Json& json, const TypeInfo& type, void* value) const {
    Reader(Settings).ReadRoot(json, type, value);
}

}  // namespace Velkor::Tamsel::Jalvo
