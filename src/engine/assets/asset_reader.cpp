/*
 * Fills C++ values from asset nodes, guided by type descriptions instead of code for each class.
 * Read is the centre: it prefers a registered value reader, else ReadByKind picks a method by
 * kind, and those call Read or ReadNew again for the parts. Objects start in ReadObject, which
 * settles the class, creates it and reads its fields, with the asset behind `use:` applied before
 * the map's own entries. Pointers may instead name an asset, which comes from the AssetStore, or
 * an object in the scene, which ResolveReference looks for around Origin_. Any fault leaves as an
 * exception, and values read up to then stay changed.
 */
#include "engine/assets/asset_reader.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "base/scope_guard.h"
#include "base/strings.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/cloner.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

using ValueReader = std::function<void(AssetReader&, const AssetNode&, void*)>;

// Bounds chains of `use:`, which could otherwise run in a circle. Sixteen nested steps pass and
// the seventeenth fails.
constexpr int MaximumUseDepth = 16;

/// By the function that gives the type, since registrations run before the types can safely be asked for.
std::vector<std::pair<const TypeInfo& (*)(), ValueReader>>& ValueReaders() {
    // Made on first use, so that registrations in static initialisers can add to it whatever order
    // the source files are initialised in.
    static std::vector<std::pair<const TypeInfo& (*)(), ValueReader>> readers;
    return readers;
}

const ValueReader* ValueReaderOf(const TypeInfo& type) {
    for (const auto& [typeOf, read] : ValueReaders()) {
        // A type is known by the address of its one TypeInfo, not by name. The first reader
        // registered for a type wins.
        if (&typeOf() == &type) return &read;
    }
    return nullptr;
}

template <class Named>
std::string NamesOf(const std::vector<Named>& all) {
    constexpr std::size_t MostNames = 40;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < std::min(all.size(), MostNames); ++i) names.push_back(all[i].Name);
    return Strings::Join(names, ", ") + (all.size() > MostNames ? "..." : "");
}

// Tries the exact name, then the loose one, then a number. `fade_in` finds a member FadeIn, since
// both loosen to `fadein`; going loose only second lets an exact match win over a similar name.
int ReadEnum(const AssetNode& node, const EnumType& type) {
    if (const auto exact = type.ValueOf(node.Text())) return *exact;
    const std::string loose = LooseName(node.Text());
    for (const auto& member : type.Members()) {
        if (LooseName(member.Name) == loose) return member.Value;
    }
    if (const auto number = Strings::ParseInt(node.Text())) return *number;
    node.Fail(fmt::format("'{}' is no {} ({})", node.Text(), type.Name, NamesOf(type.Members())));
}

/// The `type:` of a map, or of the asset that it starts from.
std::optional<AssetNode> TypeNameOf(AssetNode node) {
    // The nearest `type:` wins, so a map can override the type of the asset that it starts from.
    // The limit ends a circle of `use:` without a message.
    for (int depth = 0; depth < MaximumUseDepth; ++depth) {
        if (const AssetNode* type = node.Find("type")) return *type;
        const AssetNode* use = node.Find("use");
        if (!use) break;
        node = AssetStore::Current().DocumentNamedBy(*use);
    }
    return std::nullopt;
}

/// The objects called `name`: `origin` and its descendants level by level, then the same from each parent in turn.
std::vector<GameObject*> ObjectsNamed(GameObject& origin, std::string_view name) {
    std::vector<GameObject*> found;
    // Each step up skips the branch already searched, so no object is found twice. With Icon and
    // Label under Card and Icon as origin, Icon's branch comes first, then Card and Label.
    for (GameObject *top = &origin, *searched = nullptr; top; searched = top, top = top->ParentObject()) {
        std::vector<GameObject*> queue{top};
        // Walks by index because push_back may move the queue's storage.
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (queue[i]->Name() == name) found.push_back(queue[i]);
            for (const auto& child : queue[i]->ChildObjects()) {
                if (child.Get() != searched) queue.push_back(child.Get());
            }
        }
    }
    return found;
}

}  // namespace

// Gives back true so that a registration can initialise a static constant.
bool Detail::AddValueReader(const TypeInfo& (*type)(), ValueReader read) {
    ValueReaders().emplace_back(type, std::move(read));
    return true;
}

void AssetReader::Read(const AssetNode& node, const TypeInfo& type, void* value) {
    try {
        const ValueReader* custom = ValueReaderOf(type);
        custom ? (*custom)(*this, node, value) : ReadByKind(node, type, value);
    } catch (const AssetNotFoundError& error) {
        // The store's message tells which asset is missing but not who asked for it, so the line
        // of the asking node is added.
        node.Fail(error.what());
    } catch (const AssetError&) {
        // Reads nest, so the innermost one adds the line and the outer ones must let the error
        // pass, or the message would collect a location at each level.
        throw;
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

void AssetReader::ReadByKind(const AssetNode& node, const TypeInfo& type, void* value) {
    switch (type.Kind) {
        case TypeKind::Bool:
            *static_cast<bool*>(value) = node.Bool();
            return;
        case TypeKind::Integer:
            return type.As<IntegerType>().Set(value, node.Integer());
        case TypeKind::Real:
            return type.As<RealType>().Set(value, node.Number());
        case TypeKind::String:
            *static_cast<std::string*>(value) = node.Text();
            return;
        case TypeKind::Textual:
            return type.As<TextualType>().Parse(value, node.Text());
        case TypeKind::Enum:
            return EnumType::Set(value, ReadEnum(node, type.As<EnumType>()));
        case TypeKind::Optional: {
            const auto& optional = type.As<OptionalType>();
            // A present value is changed in place and keeps the fields that the node leaves out.
            // An empty one is created first and goes through ReadNew, which insists on the
            // required fields.
            if (node.IsNull() || node.SaysNone()) return optional.Reset(value);
            void* present = optional.Get(value);
            return present ? Read(node, optional.Element(), present)
                           : ReadNew(node, optional.Element(), optional.Emplace(value));
        }
        case TypeKind::List:
            return ReadList(node, type.As<ListType>(), value);
        case TypeKind::Map:
            return ReadMap(node, type.As<MapType>(), value);
        case TypeKind::Ref:
        case TypeKind::Handle:
            return ReadPointer(node, type.As<PointerType>(), value);
        case TypeKind::Class:
            return ReadFields(node, type.As<ClassType>(), value);
        case TypeKind::Custom:
            break;
    }
    node.Fail(fmt::format("a {} cannot be written in assets", type.Name));
}

// For a value that has just been created, where Read alone serves for overriding one. A map with
// `use:` is exempt from the check because the asset behind it may supply the required fields.
void AssetReader::ReadNew(const AssetNode& node, const TypeInfo& type, void* value) {
    Read(node, type, value);
    if (type.Kind != TypeKind::Class || !node.IsMap() || node.Find("use")) return;
    for (const Field& field : type.As<ClassType>().Fields()) {
        if (field.Has(FieldFlag::Required) && !node.Find(field.Name)) {
            node.Fail(fmt::format("{}.{} must be given", type.Name, field.Name));
        }
    }
}

void AssetReader::ReadList(const AssetNode& node, const ListType& type, void* list) {
    const std::vector<AssetNode> items = node.OneOrMany();
    // Emptied first so that every element starts fresh. Otherwise an item that lists one field
    // would keep the other fields of the old element at its index.
    type.Resize(list, 0);
    type.Resize(list, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) ReadNew(items[i], type.Element(), type.At(list, i));
}

void AssetReader::ReadMap(const AssetNode& node, const MapType& type, void* map) {
    // Nothing is cleared beforehand, unlike in ReadList. Keys go through Read as well, so they may
    // be of any type that assets can express.
    for (const auto& entry : node.Entries()) {
        Read(entry.Value, type.Value(), type.Insert(map, [&](void* key) { Read(entry.Key, type.Key(), key); }));
    }
}

void AssetReader::ReadFields(const AssetNode& node, const ClassType& type, void* value) {
    if (const AssetNode* use = node.Find("use")) {
        // Stands before the increment, so the count also goes back down when Fail throws on the
        // next line.
        const ScopeGuard leave([this] { --UseDepth_; });
        if (++UseDepth_ > MaximumUseDepth) use->Fail("this asset ends up using itself");
        // Comes before the map's own entries so that these override what the asset sets.
        Read(AssetStore::Current().DocumentNamedBy(*use), type, value);
    }
    // A null node counts as a map without entries and leaves the fields as they are.
    if (node.IsMap() || node.IsNull()) {
        for (const auto& [key, item] : node.Entries()) {
            if (key.Text() != "use" && key.Text() != "type") ReadField(key, item, type, value);
        }
        return;
    }
    const auto& fields = type.Fields();
    // When the first field is itself a list, a list node is meant for that field as a whole. Given
    // fields Points and Closed, [1, 2, 3] all goes to Points; spread over the fields it would fail
    // as three values for two.
    const bool startsWithList = !fields.empty() && fields.front().Type().Kind == TypeKind::List;
    const std::vector<AssetNode> items = startsWithList ? std::vector{node} : node.OneOrMany();
    if (items.size() > fields.size()) node.Fail(fmt::format("too many values for {} ({})", type.Name, NamesOf(fields)));
    // Values go to the fields in table order, and fields beyond the last value are left alone.
    for (std::size_t i = 0; i < items.size(); ++i) Read(items[i], fields[i].Type(), fields[i].AddressIn(value));
}

void AssetReader::ReadField(const AssetNode& name, const AssetNode& node, const ClassType& type, void* value) {
    const Field& field = FieldNamed(name, name.Text(), type);
    Read(node, field.Type(), field.AddressIn(value));
}

const Field& AssetReader::FieldNamed(const AssetNode& where, std::string_view name, const ClassType& type) {
    if (const Field* field = type.FindField(name)) return *field;
    where.Fail(fmt::format("{} has no field '{}' ({})", type.Name, name, NamesOf(type.Fields())));
}

Instance AssetReader::ReadObject(const AssetNode& node, const TypeInfo* declared) {
    const ClassType* type = declared && declared->Kind == TypeKind::Class ? &declared->As<ClassType>() : nullptr;
    if (const auto name = TypeNameOf(node)) {
        // Looks among the subclasses of the declared type first, which settles a short name that
        // several unrelated classes share. The second search accepts any class; for a pointer,
        // TrySet in ReadInline then decides whether it fits.
        const ClassType* subclass = FindClassNamed(*name, name->Text(), type);
        type = subclass ? subclass : FindClassNamed(*name, name->Text(), nullptr);
        if (!type) name->Fail(fmt::format("unknown type '{}'", name->Text()));
    }
    if (!type || !type->CanCreate()) node.Fail("`type:` must name a class that can be created");
    const Instance object = type->Create();
    ReadNew(node, *type, object.Address);
    return object;
}

void AssetReader::ReadPointer(const AssetNode& node, const PointerType& type, void* pointer) {
    // Only the word `none` clears the pointer. An empty value is no scalar, so for a Ref it goes
    // on to ReadInline.
    if (node.SaysNone()) {
        type.TrySet(pointer, {});
        return;
    }
    const auto accept = [&](SceneObject& part) { return type.TrySet(pointer, Instance::Of(&part)); };
    if (node.IsScalar() && node.Text().starts_with('@')) {
        return ResolveReference(node, node.Text(), type.Name, accept);
    }
    // A handle points at a part of a template: the text names the template, and the first part of
    // its root that fits is taken. Lists and maps fail in Text().
    if (type.Kind == TypeKind::Handle) {
        if (OfferParts(*AssetStore::Current().Template(node.Text()).Root, accept)) return;
        node.Fail(fmt::format("the root of {} has no {}", node.Text(), type.Name));
    }
    // If the target has a value reader, a scalar is written in that notation and must not be taken
    // for an asset name.
    const bool hasOwnNotation = type.Target() && ValueReaderOf(*type.Target());
    if (!node.IsScalar() || hasOwnNotation) return ReadInline(node, type, pointer);
    if (!type.TrySet(pointer, AssetStore::Current().Load(*type.TargetId, type.Target(), AssetStore::FullName(node)))) {
        node.Fail(fmt::format("{} is no {}", node.Text(), type.Name));
    }
}

void AssetReader::ReadInline(const AssetNode& node, const PointerType& type, void* pointer) {
    // An override changes the object that its holder has, but never one that others share.
    const Instance present = type.Get(pointer);
    // Both tests are needed: types with an asset loader are shared as a whole, while data assets
    // are shared object by object, as LoadData adds them. In either case a map makes a new object
    // instead of changing the one that others hold.
    const bool isOwn = present && present.Type && !SharedValues::ContainsType(*type.TargetId) &&
                       !Stage::Current().System<SharedValues>().Contains(present);
    // `type:` or `use:` asks for a new object, even where the present one could be changed.
    if (isOwn && !node.Find("type") && !node.Find("use")) return Read(node, *present.Type, present.Address);
    if (!type.TrySet(pointer, ReadObject(node, type.Target()))) node.Fail(fmt::format("this is no {}", type.Name));
}

bool AssetReader::OfferParts(GameObject& object, const std::function<bool(SceneObject&)>& accept) {
    // The order matters, since || stops at the first part that is accepted.
    return accept(object) || accept(*object.GetTransform()) ||
           std::ranges::any_of(object.Components(), [&](const auto& component) { return accept(*component); });
}

void AssetReader::ResolveReference(const AssetNode& node, std::string_view reference, std::string_view wanted,
                                   const std::function<bool(SceneObject&)>& accept) {
    // Scope_ is null whenever Origin_ is, so this must come before the use of Scope_ below.
    if (!Origin_) node.Fail("only scenes and templates can refer to objects");
    if (!reference.starts_with('@')) node.Fail(fmt::format("expected \"@Name\", found '{}'", reference));
    // "@Card/Icon:Image" splits into the path "Card/Icon", the class "Image" and the first name
    // "Card"; "Icon" is then looked up under each object called Card. Without a colon or slash,
    // find gives npos and substr takes the whole rest.
    const std::size_t colon = reference.find(':');
    const std::string_view path = reference.substr(0, colon).substr(1);
    const std::string_view className = colon == reference.npos ? "" : reference.substr(colon + 1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);

    std::vector<GameObject*> starts = first == "self" ? std::vector{Origin_} : ObjectsNamed(*Origin_, first);
    // Objects that the file itself declares move to the front. The partition is stable, so both
    // groups keep their order of nearest first.
    std::ranges::stable_partition(starts, [this](const GameObject* object) { return Scope_->contains(object); });
    const auto acceptOfClass = [&](SceneObject& part) {
        return (className.empty() || part.TypeName() == className) && accept(part);
    };
    bool exists = false;
    for (GameObject* start : starts) {
        GameObject* object = slash == path.npos ? start : start->FindChild(path.substr(slash + 1)).Get();
        // An object without a fitting part does not end the search, as a later one of the same
        // name may have it.
        if (object && OfferParts(*object, acceptOfClass)) return;
        // Remembers that the path led somewhere, so the message can tell a wrong part from a wrong
        // name.
        exists |= object != nullptr;
    }
    node.Fail(exists ? fmt::format("'{}' has no {}", reference, wanted)
                     : fmt::format("there is no object '@{}'", path));
}

}  // namespace Velkor
