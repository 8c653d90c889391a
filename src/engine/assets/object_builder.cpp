/*
 * Turns the nodes of scene and template documents into trees of objects and components, and
 * applies override maps to live objects. Describe walks a map and changes the tree at once, while
 * reads of component fields are queued in a File and run by Finish, ApplyOverrides or Try once the
 * tree stands. The queued reads hold that File by reference, so they have to run while it is
 * alive. Finish then wires references still unset, and CompleteComponents calls the authored
 * hooks. Faults caught by Noting gather in Problems_ until ThrowProblems. While Trial_ is set, no
 * records are made.
 */
#include "engine/assets/object_builder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <ranges>

#include <fmt/format.h>

#include "base/lists.h"
#include "base/scope_guard.h"
#include "base/strings.h"
#include "engine/assets/rect_notation.h"
#include "engine/scene/lifecycle.h"

namespace Velkor {
namespace {

struct Shorthand {
    Notation Meaning;
    /// Empty for a shorthand of one field.
    NotationReader Read;
};

// A function-local static is built on first use, so a registration made during the start-up of
// another source file finds the map ready. Entries of a multimap keep their address as more are
// added, which the reads queued by ApplyShorthand rely on.
std::multimap<std::string, Shorthand>& Shorthands() {
    static std::multimap<std::string, Shorthand> shorthands;
    return shorthands;
}

/// The keys that shape the tree, as against those that set something on an object.
bool IsStructural(std::string_view key) {
    constexpr std::array Keys{"use", "abstract", "remove", "with", "children", "into", "index", "slot", "params"};
    return std::ranges::find(Keys, key) != Keys.end();
}

// The cast matters, since isupper is undefined for a negative char. An empty key yields the
// terminating null and so names no component.
bool IsComponentKey(const std::string& key) {
    return std::isupper(static_cast<unsigned char>(key[0]));
}

/// Components come before shorthands, and those shorthands that refine a component come last, so that each finds the
/// components of its object wherever in the map they stand.
int TurnOf(const AssetNode::Entry& entry) {
    // Turn 0 is for components, 1 for plain keys and shorthands with one meaning, 2 for shorthands
    // with several and 3 for late ones. A shorthand with one meaning may add its component, so it
    // goes before those that must choose among the components present.
    if (IsComponentKey(entry.Key.Text())) return 0;
    const auto [first, last] = Shorthands().equal_range(entry.Key.Text());
    if (first == last) return 1;
    if (std::any_of(first, last, [](const auto& each) { return each.second.Meaning.IsLate; })) return 3;
    return std::next(first) != last ? 2 : 1;
}

const ClassType& ClassOfComponent(const Component& component) {
    const ClassType* type = FindClass(typeid(component));
    return type ? *type : ClassOf<Component>();
}

const ClassType& ComponentClassNamed(const AssetNode& where, std::string_view name) {
    if (const ClassType* type = FindClassNamed(where, name, &ClassOf<Component>())) return *type;
    where.Fail(FindClasses(name).empty() ? fmt::format("unknown component '{}'", name)
                                         : fmt::format("the field table of {} does not lead to Component", name));
}

/// Those of that very class, or if there are none, those of its subclasses.
std::vector<Component*> ComponentsOfClass(const GameObject& object, const ClassType& type) {
    // With a Base and a Derived on the object, asking for Base gives the Base alone; with only the
    // Derived there, it gives the Derived.
    std::vector<Component*> exact;
    std::vector<Component*> derived;
    for (const auto& component : object.Components()) {
        const ClassType& actual = ClassOfComponent(*component);
        if (actual.DerivesFrom(type)) (&actual == &type ? exact : derived).push_back(component.Get());
    }
    return exact.empty() ? derived : exact;
}

GameObject& Inside(GameObject& object, const AssetNode& where, std::string_view path) {
    if (path == "self") return object;
    const Handle<GameObject> found = object.FindChild(path);
    if (!found) where.Fail(fmt::format("there is no object '{}' inside {}", path, object.Name()));
    return *found;
}

// A reference to a destroyed object counts as unset, so WireByName may fill it again.
bool IsUnset(const PointerType& type, const void* pointer) {
    const Instance target = type.Get(pointer);
    return !target || (target.AsObject && target.AsObject->IsDestroyed());
}

}  // namespace

bool RegisterShorthand(std::string key, std::string component, std::string field, WhenAbsent whenAbsent) {
    const bool addsComponent = whenAbsent == WhenAbsent::AddComponent;
    // The null reader marks a shorthand of one field, which ApplyShorthand passes on to SetField.
    return RegisterNotation({std::move(key), std::move(component), {std::move(field)}, addsComponent}, nullptr);
}

bool RegisterNotation(Notation notation, NotationReader read) {
    // The notation is copied rather than moved, because its Key is an argument of the same call
    // and must still be intact when the entry is built.
    Shorthands().emplace(notation.Key, Shorthand{notation, std::move(read)});
    return true;
}

void ObjectBuilder::BuildTemplate(const AssetNode& document, Prototype& prototype) {
    ObjectBuilder builder;
    File file;
    prototype.Root = builder.BuildObject(document, file);
    prototype.IsAbstract = document.Find("abstract") && document.Find("abstract")->Bool();
    // Needs the whole tree, because the queued reads may refer to any object in it. The records
    // are handed over last, so a document with faults throws before the prototype receives them.
    builder.Finish(*prototype.Root, file);
    builder.CompleteComponents();
    prototype.Components = std::move(builder.Components_);
}

void ObjectBuilder::BuildScene(const AssetNode& document, Prototype& prototype) {
    ObjectBuilder builder;
    File file;
    // The empty name tells AddChild that its children are the roots of a file, which keep the name
    // taken from that file.
    prototype.Root = New<GameObject>("");
    for (const AssetNode& root : document.OneOrMany()) {
        // A root that throws is noted on its own, so the remaining roots are still built and their
        // faults reported as well.
        builder.Noting([&] { builder.AddChild(*prototype.Root, root, file); });
    }
    builder.Finish(*prototype.Root, file);
    builder.CompleteComponents();
    prototype.Components = std::move(builder.Components_);
}

void ObjectBuilder::ApplyOverrides(GameObject& object, const AssetNode& overrides) {
    ObjectBuilder builder;
    File file;
    builder.Describe(object, overrides, file);
    // The reads run directly and not through Finish, so references that the overrides leave out
    // are not wired by name.
    for (const auto& read : file.FieldReads) builder.Noting(read);
    for (const AuthoredComponent& record : builder.Components_) {
        if (!record.Target || record.Target->IsTemplate()) continue;
        record.Target->NoteObjectChanged();
        Lifecycle::Sync(*record.Target);
        Lifecycle::Call(*record.Target, &Component::OnFieldsChanged);
    }
    // Thrown only after the components have been told of the change, so the overrides that
    // succeeded take effect even when others failed.
    builder.ThrowProblems();
}

void ObjectBuilder::Noting(const std::function<void()>& step) {
    try {
        step();
    } catch (const AssetError& error) {
        // A message that is already noted is not repeated. Only AssetError is caught; any other
        // exception leaves the builder at once.
        if (!Lists::Contains(Problems_, error.what())) Problems_.emplace_back(error.what());
    }
}

void ObjectBuilder::Finish(GameObject& root, File& file) {
    // Reads go before wiring, since WireByName fills only what is still unset after them. Records
    // of used templates inside this root come round again, so a reference they left open can now
    // find a child that the using file added.
    for (const auto& read : file.FieldReads) Noting(read);
    for (const AuthoredComponent& record : Components_) {
        if (record.Target && record.Target->IsInside(&root)) WireByName(record);
    }
}

void ObjectBuilder::CompleteComponents() {
    // The hooks run only on a tree without faults. Components_ must not grow during the loop, and
    // a Try made from a hook respects that by adding no records.
    ThrowProblems();
    for (const AuthoredComponent& record : Components_) {
        if (const auto authored = record.Target.As<IAuthored>()) Noting([&] { authored->OnAuthored(*this); });
    }
    ThrowProblems();
}

void ObjectBuilder::Try(const std::vector<Variation>& variations, Footprint& footprint,
                        const std::function<void()>& look) {
    Trial trial{footprint, {}};
    Trial_ = &trial;
    // The guard runs when look returns and also when something throws. Undoing goes backwards: if
    // active went from true to false and was then set again, the second snapshot holds false and
    // the first true, so true is restored last.
    const ScopeGuard takeBack([&] {
        Trial_ = nullptr;
        for (const auto& undo : trial.Undoings | std::views::reverse) undo();
    });
    File file;
    for (const auto& [object, changes] : variations) {
        if (object) Noting([&] { Describe(*object, changes, file); });
    }
    // Describe has already taken the snapshots of the fields by now, so these reads overwrite only
    // values that can be restored. A fault is noted and look still runs.
    for (const auto& read : file.FieldReads) Noting(read);
    look();
}

// Needs a running trial. An object touched several times keeps one entry, which carries the place
// of the first setting that touched it.
Footprint::Entry& ObjectBuilder::FootprintOf(GameObject& object, const Setting& setting) const {
    auto& entries = Trial_->Touched.Objects;
    const auto known = std::ranges::find_if(entries, [&](const auto& entry) { return entry.Object == &object; });
    return known != entries.end() ? *known : entries.emplace_back(&object, setting.Where.Where());
}

void ObjectBuilder::BeforeChange(GameObject& object, const Setting& setting) {
    if (!Trial_) return;
    Footprint::Entry& entry = FootprintOf(object, setting);
    (setting.Key == "active" ? entry.Active : entry.Rect) = true;
    // Both values are saved whichever of the two is about to change, so this has to run before the
    // change itself.
    Trial_->Undoings.push_back([&object, active = object.IsActiveSelf(), rect = object.GetTransform()->GetState()] {
        object.SetActive(active);
        object.GetTransform()->SetState(rect);
    });
}

void ObjectBuilder::BeforeChange(Component& component, const std::set<std::string>& fields, const Setting& setting) {
    if (!Trial_) return;
    // The snapshot covers only the fields named here, so a notation that names none could not be
    // taken back.
    if (fields.empty()) setting.Where.Fail(fmt::format("'{}' cannot be varied", setting.Key));
    for (const std::string& name : fields) {
        const Field& field = AssetReader::FieldNamed(setting.Where, name, ClassOfComponent(component));
        // All fields are checked before anything is noted, so a refused setting leaves neither a
        // footprint nor an undoing for this component.
        if (field.Type().Kind == TypeKind::Handle) setting.Where.Fail("a reference to an object cannot be varied");
    }
    auto& parts = FootprintOf(*component.GetObject(), setting).Parts;
    const auto known = std::ranges::find_if(parts, [&](const auto& part) { return part.Target == &component; });
    (known != parts.end() ? *known : parts.emplace_back(&component)).Fields.insert(fields.begin(), fields.end());
    Trial_->Undoings.push_back([before = FieldSnapshot(component, fields)] { before.Restore(); });
}

void ObjectBuilder::ThrowProblems() const {
    if (!Problems_.empty()) throw AssetError(Strings::Join(Problems_, "\n"));
}

Ref<GameObject> ObjectBuilder::BuildObject(const AssetNode& node, File& file) {
    Ref<GameObject> object;
    if (const AssetNode* use = node.Find("use")) {
        object = BuildUsed(*use);
    } else {
        // An object starts with the file name without its extension, so one from menu/shop.yaml is
        // called shop until AddChild or a name key changes it.
        object = New<GameObject>(std::filesystem::path(*node.Where().File).stem().string());
        object->GetTransform()->FillParent();
    }
    // Declared before its contents are described, and only in the File of the document that wrote
    // it. The inner objects of a used template are declared in that template's own File.
    file.Declared.insert(object.Get());
    Describe(*object, node, file);
    return object;
}

Ref<GameObject> ObjectBuilder::BuildUsed(const AssetNode& name) {
    // The stack holds the templates being built right now. If A uses B and B uses A, building A
    // stacks B, then A, and the next use of B is found there and fails. The guard pops on every
    // way out, so using one template twice side by side is allowed.
    if (std::ranges::count(TemplatesInUse_, name.Text())) name.Fail("this template ends up using itself");
    TemplatesInUse_.push_back(name.Text());
    const ScopeGuard leave([this] { TemplatesInUse_.pop_back(); });

    const std::size_t firstRecord = Components_.size();
    File file;
    const Ref<GameObject> root = BuildObject(AssetStore::Current().DocumentNamedBy(name), file);
    Finish(*root, file);
    // Records are only ever appended, so those from firstRecord on belong to this template. They
    // now point at the line that used it, and with nested uses the outermost one wins.
    for (std::size_t i = firstRecord; i < Components_.size(); ++i) Components_[i].Where = name.Where();
    return root;
}

void ObjectBuilder::Describe(GameObject& object, const AssetNode& node, File& file) {
    std::vector<AssetNode::Entry> entries = node.Entries();
    // The sort is stable, so keys of the same turn keep the order of the map, and a later one
    // overrides an earlier one.
    std::ranges::stable_sort(entries, {}, TurnOf);
    for (const auto& [key, value] : entries) {
        // A trial can take back values but not changes to the tree, so such keys are refused
        // before anything is applied.
        const bool reshapes = key.Text() == "name" || (IsStructural(key.Text()) && key.Text() != "with");
        if (Trial_ && reshapes) key.Fail(fmt::format("'{}' cannot be varied", key.Text()));
    }
    const auto section = [&](std::string_view key) { return node.Find(key) ? *node.Find(key) : AssetNode(); };
    const AssetNode overrides = section("with");
    const AssetNode children = section("children");
    const AssetNode parameters = section("params");

    // Removal goes first, so a map can remove a component and name it again to get a fresh one.
    for (const AssetNode& name : section("remove").OneOrMany()) Noting([&] { Remove(object, name); });
    for (const auto& [key, value] : entries) {
        if (!IsStructural(key.Text())) Noting([&] { Apply(object, {key.Text(), key, value, &object}, file); });
    }
    // Runs before the children are added, so a path reaches the objects that came with a template,
    // not the children of this same map.
    for (const auto& [path, changes] : overrides.Entries()) {
        Noting([&] { Describe(Inside(object, path, path.Text()), changes, file); });
    }
    for (const AssetNode& child : children.Items()) Noting([&] { AddChild(object, child, file); });
    if (const AssetNode* index = node.Find("index")) object.SetSiblingIndex(static_cast<int>(index->Integer()));

    // Parameters and the slot may point at children, so they wait until these exist. Declared this
    // late, they do not affect the map that declares them; they serve whoever uses the template,
    // whose map is described on the same object afterwards.
    for (const auto& declaration : parameters.Entries()) Noting([&] { DeclareParameter(object, declaration); });
    if (const AssetNode* slot = node.Find("slot")) {
        Sockets_[object.InstanceId()].Slot = &Inside(object, *slot, slot->Text());
    }
}

void ObjectBuilder::AddChild(GameObject& parent, const AssetNode& node, File& file) {
    if (!parent.IsTemplate()) node.Fail("overrides cannot add children to a live object");
    // An explicit into wins over the slot, and the slot over the parent. The path of into starts
    // at the parent, not at the slot.
    const Handle<GameObject> slot = Sockets_[parent.InstanceId()].Slot;
    const AssetNode* into = node.Find("into");
    GameObject& holder = into ? Inside(parent, *into, into->Text()) : slot ? *slot : parent;
    const Ref<GameObject> child = BuildObject(node, file);
    // Only the root of a file answers to the file's name.
    if (!node.Find("name") && !node.Find("use") && !parent.Name().empty()) child->SetName("Object");
    // Attached only once it is built, so a child whose building throws never joins the tree. Its
    // index is applied again below, because it had no siblings while it was being described.
    child->SetParent(&holder);
    if (const AssetNode* index = node.Find("index")) child->SetSiblingIndex(static_cast<int>(index->Integer()));
}

void ObjectBuilder::Remove(GameObject& object, const AssetNode& name) {
    for (const auto& component : object.Components()) {
        // Returns at once, because the removal changes the list being walked. A name that matches
        // no component is taken as the path of an object.
        if (component->TypeName() == name.Text()) return component->RemoveNow();
    }
    Lifecycle::Current().DestroyNow({&Inside(object, name, name.Text())});
}

void ObjectBuilder::DeclareParameter(GameObject& object, const AssetNode::Entry& declaration) {
    const std::string& name = declaration.Key.Text();
    // Describe never passes structural keys to Apply, and an upper-case parameter would hide the
    // component of that name, since parameters are looked up first.
    if (IsStructural(name) || IsComponentKey(name)) declaration.Key.Fail("a parameter needs a free, lower-case name");
    std::vector<Parameter> targets;
    for (const AssetNode& target : declaration.Value.OneOrMany()) {
        std::vector<std::string> steps = Strings::Split(target.Text(), ".");
        if (steps.size() > 3) target.Fail("expected Object, Object.key or Object.Component.Field");
        // For a parameter title, the target Header means Header.title, with an empty field name
        // after the resize. Header.Label.Text sets the field Text of the component Label on
        // Header.
        if (steps.size() == 1) steps.push_back(name);
        steps.resize(3);
        targets.push_back({&Inside(object, target, steps[0]), steps[1], steps[2]});
    }
    // Stored only when every target was found, and replaces an earlier parameter of the same name
    // on this object.
    Sockets_[object.InstanceId()].Parameters[name] = std::move(targets);
}

void ObjectBuilder::Apply(GameObject& object, const Setting& setting, File& file) {
    if (!ApplyParameter(object, setting, file)) ApplyOwn(object, setting, file);
}

bool ObjectBuilder::ApplyParameter(GameObject& object, const Setting& setting, File& file) {
    const auto& parameters = Sockets_[object.InstanceId()].Parameters;
    const auto found = parameters.find(setting.Key);
    if (found == parameters.end()) return false;
    for (const auto& [target, key, field] : found->second) {
        if (!target) continue;  // The user of the template removed it.
        // Keeps the place and origin of the user's setting, so faults point at the user's file and
        // references are seen from there.
        const Setting passed{key, setting.Where, setting.Value, setting.Origin};
        if (!field.empty()) {
            SetField(ComponentFor(*target, key, setting.Where), field, passed, file);
        } else if (target == &object) {
            // Skips the parameter lookup, or a parameter that targets its own name on the same
            // object would call itself without end. Other targets go through Apply, so a value can
            // pass on through the parameters of nested templates.
            ApplyOwn(object, passed, file);
        } else {
            Apply(*target, passed, file);
        }
    }
    return true;
}

void ObjectBuilder::ApplyOwn(GameObject& object, const Setting& setting, File& file) {
    if (setting.Key == "name") return object.SetName(setting.Value.Text());
    if (setting.Key == "active" || setting.Key == "rect") BeforeChange(object, setting);
    if (setting.Key == "active") return object.SetActive(setting.Value.Bool());
    if (setting.Key == "reveal") return object.SetActive(true);
    if (IsComponentKey(setting.Key)) return ApplyComponent(object, setting, file);
    if (setting.Key != "rect") return ApplyShorthand(object, setting, file);
    // Works on a copy that is written back at the end, so a rect with a fault leaves the transform
    // as it was.
    RectTransform::State state = object.GetTransform()->GetState();
    ApplyRectNotation(setting.Value, state);
    object.GetTransform()->SetState(state);
}

void ObjectBuilder::ApplyShorthand(GameObject& object, const Setting& setting, File& file) {
    const auto [first, last] = Shorthands().equal_range(setting.Key);
    if (first == last) setting.Where.Fail(fmt::format("'{}' is no key, shorthand or parameter here", setting.Key));
    const auto candidates = std::ranges::subrange(first, last) | std::views::values;

    const auto apply = [&](const Shorthand& shorthand, Component& component) {
        if (!shorthand.Read) return SetField(component, *shorthand.Meaning.Fields.begin(), setting, file);
        BeforeChange(component, shorthand.Meaning.Fields, setting);
        if (!Trial_) RecordOf(component).Where = setting.Where.Where();
        // The Ref keeps the component alive until the read, and the setting is copied because the
        // caller's may be a temporary.
        file.FieldReads.push_back([&shorthand, target = Ref<Component>(&component), setting, &file] {
            AssetReader reader(*setting.Origin, file.Declared);
            shorthand.Read(reader, setting.Value, *target);
        });
    };

    // A later component refines an earlier one, as a styled text does its label, and a subclass refines its base.
    for (const auto& component : object.Components() | std::views::reverse) {
        // Of the candidates that fit this component, the most derived class wins whatever the
        // order of registration: Derived replaces Base, but Base cannot replace Derived.
        const Shorthand* best = nullptr;
        const ClassType* bestType = &ClassOf<Component>();
        for (const Shorthand& shorthand : candidates) {
            const ClassType& type = ComponentClassNamed(setting.Where, shorthand.Meaning.ComponentName);
            if (!ClassOfComponent(*component).DerivesFrom(type) || !type.DerivesFrom(*bestType)) continue;
            best = &shorthand;
            bestType = &type;
        }
        if (best) return apply(*best, *component);
    }
    std::vector<std::string> names;
    std::vector<const Shorthand*> addable;
    for (const Shorthand& shorthand : candidates) {
        names.push_back(shorthand.Meaning.ComponentName);
        if (shorthand.Meaning.AddsComponent) addable.push_back(&shorthand);
    }
    // With nothing fitting on the object, a component is added only if exactly one candidate
    // allows it; none or several would leave the choice open.
    if (addable.size() != 1) {
        setting.Where.Fail(
            fmt::format("'{}' needs one of these on the object: {}", setting.Key, Strings::Join(names, ", ")));
    }
    const Notation& meaning = addable[0]->Meaning;
    if (!meaning.Needs.empty()) ComponentFor(object, meaning.Needs, setting.Where);
    apply(*addable[0], ComponentFor(object, meaning.ComponentName, setting.Where));
}

void ObjectBuilder::ApplyComponent(GameObject& object, const Setting& setting, File& file) {
    Component& component = ComponentFor(object, setting.Key, setting.Where);
    // A plain value or list goes to the first field of the class. An empty value sets no field but
    // still makes sure that the component exists.
    if (!setting.Value.IsMap() && !setting.Value.IsNull()) {
        return SetField(component, ClassOfComponent(component).Fields().front().Name, setting, file);
    }
    for (const auto& [name, value] : setting.Value.Entries()) {
        SetField(component, name.Text(), {setting.Key, name, value, setting.Origin}, file);
    }
}

Component& ObjectBuilder::ComponentFor(GameObject& object, const std::string& key, const AssetNode& where) {
    const std::size_t mark = key.find('#');
    const ClassType& type = ComponentClassNamed(where, key.substr(0, mark));
    std::vector<Component*> present = ComponentsOfClass(object, type);
    const int count = static_cast<int>(present.size());
    // Image means Image#1. With one Image present, Image#2 creates the second and Image#3 fails;
    // text that is no number becomes 0 and fails too.
    const int number = mark == key.npos ? 1 : Strings::ParseInt(key.substr(mark + 1)).value_or(0);
    if (number < 1 || number > count + 1) where.Fail(fmt::format("the next {} would be #{}", type.Name, count + 1));
    if (number > count) {
        if (Trial_) where.Fail(fmt::format("{} has no {} to vary", object.Name(), type.Name));
        if (!type.CanCreate()) where.Fail(fmt::format("{} is abstract or has no default constructor", type.Name));
        const Instance component = type.Create();
        object.AttachComponent(present.emplace_back(dynamic_cast<Component*>(component.AsObject)));
    }
    // A component named without any field gets a record as well, since wiring and the authored
    // hooks go by the records.
    if (!Trial_) RecordOf(*present[number - 1]).Where = where.Where();
    return *present[number - 1];
}

void ObjectBuilder::SetField(Component& component, const std::string& name, const Setting& setting, File& file) {
    if (Trial_) {
        BeforeChange(component, {name}, setting);
    } else {
        AuthoredComponent& record = RecordOf(component);
        record.Where = setting.Where.Where();
        record.GivenFields.insert(name);
        // The last setting decides: a value clears an earlier none, and a none keeps WireByName
        // from filling the field.
        record.EmptyFields.erase(name);
        if (setting.Value.SaysNone()) record.EmptyFields.insert(name);
    }

    // Waits for the second pass, when every object that a reference may name exists. Reads run in
    // the order queued, so the later of two settings for a field wins.
    file.FieldReads.push_back([target = Instance::Of(&component), name, setting, &file] {
        const ClassType& type = target.Type->As<ClassType>();
        const Field& field = AssetReader::FieldNamed(setting.Where, name, type);
        AssetReader(*setting.Origin, file.Declared).Read(setting.Value, field.Type(), field.AddressIn(target.Address));
    });
}

AuthoredComponent& ObjectBuilder::RecordOf(Component& component) {
    // An index is stored because the vector moves its records as it grows. For the same reason the
    // returned reference holds only until another record is added.
    const auto [entry, isNew] = RecordIndices_.try_emplace(&component, Components_.size());
    if (isNew) Components_.emplace_back().Target = &component;
    return Components_[entry->second];
}

void ObjectBuilder::WireByName(const AuthoredComponent& record) {
    const Instance owner = Instance::Of(record.Target.Get());
    for (const Field& field : owner.Type->As<ClassType>().Fields()) {
        if (field.Type().Kind != TypeKind::Handle || record.EmptyFields.contains(field.Name)) continue;
        const auto& type = field.Type().As<PointerType>();
        void* pointer = field.AddressIn(owner.Address);
        if (!IsUnset(type, pointer)) continue;

        // A component is never wired to itself, and a part of the wrong type is turned down.
        const auto accept = [&](SceneObject& part) {
            return &part != record.Target.Get() && type.TrySet(pointer, Instance::Of(&part));
        };
        const Handle<GameObject> namesake = record.Target->FindChild(field.Name);
        if (namesake && AssetReader::OfferParts(*namesake, accept)) continue;
        // Tried when no child of the field's name had a fitting part. A field Transform matches a
        // type named RectTransform and may take it from the component's own object; a field Frame
        // does not.
        if (type.Name.ends_with(field.Name)) AssetReader::OfferParts(*record.Target->GetObject(), accept);
    }
}

}  // namespace Velkor
