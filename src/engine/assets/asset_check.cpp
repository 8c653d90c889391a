/*
 * Loads asset files and walks through the resulting values, gathering every problem as a line of
 * text instead of stopping at the first. CheckAssets has the store keep records before it loads
 * anything, then sends each path through CheckPath and CheckFile, which choose by folder between
 * prototypes and data. Prototypes are checked at once, component by component, while data files
 * are only loaded. Finish must come last, since it walks the data assets that the store holds by
 * then.
 */
#include "engine/assets/asset_check.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/strings.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "engine/scene/cloner.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

constexpr std::string_view Extension = ".yaml";

/// Looks through loaded values for what loading lets pass.
class AssetChecker {
public:
    void CheckPath(const std::string& path);
    /// The faults, once each, with those of the data assets that have been loaded on the way.
    std::vector<std::string> Finish();

private:
    void Noting(const std::string& place, const std::function<void()>& step);
    void Report(const std::string& problem);
    void CheckFile(const std::string& name);
    void CheckData(const std::string& name);
    void CheckPrototype(const Prototype& prototype);
    void CheckComponent(const AuthoredComponent& record);
    void CheckObject(const Instance& object, const std::string& label);
    void CheckField(const Field& field, const void* owner, const std::string& label);
    void CheckValue(const TypeInfo& type, const void* value, const std::string& label, bool mayBeEmpty);
    void AskObject(const Instance& object, const std::string& label);

    std::vector<std::string> Problems_;
    std::set<const void*> Visited_;
};

// Runs one step and turns its exception into problems, so that a failure ends that step alone.
// Steps nest: a fault noted for one entry or component does not reach the step around it, which
// goes on to the next.
void AssetChecker::Noting(const std::string& place, const std::function<void()>& step) {
    try {
        step();
    } catch (const AssetNotFoundError& error) {
        Report(place + ": " + error.what());
    } catch (const AssetError& error) {
        // The message may hold several faults, one to a line. Each is reported by itself, without
        // the place in front, so that repeats can be dropped line by line.
        for (const std::string& line : Strings::Split(error.what(), "\n")) Report(line);
    } catch (const std::exception& error) {
        Report(place + ": " + error.what());
    }
}

void AssetChecker::Report(const std::string& problem) {
    // A linear search rather than a set keeps the problems in the order in which they were found.
    if (std::ranges::find(Problems_, problem) == Problems_.end()) Problems_.push_back(problem);
}

// A path may name a folder, a file with or without its extension, or a folder and a file at once:
// "a/b" stands for what is listed under it and also for "a/b.yaml" if that exists.
void AssetChecker::CheckPath(const std::string& path) {
    std::vector<std::string> files = Assets::ListFiles(path, Extension);
    const std::string asFile = path.ends_with(Extension) ? path : path + std::string(Extension);
    // When nothing is listed the file is added unseen, so that a mistyped path goes on to be
    // loaded instead of passing in silence. The empty path is left out, as it would become a file
    // named ".yaml".
    if (!path.empty() && (files.empty() || Assets::FindFile(asFile))) files.push_back(asFile);
    for (const std::string& file : files) {
        Noting(file, [&] { CheckFile(file.substr(0, file.size() - Extension.size())); });
    }
}

void AssetChecker::CheckFile(const std::string& name) {
    AssetStore& store = AssetStore::Current();
    if (name.starts_with("templates/") || name.starts_with("phone/")) return CheckPrototype(store.Template(name));
    if (!name.starts_with("scenes/")) return CheckData(name);
    const Prototype& scene = store.SceneInFile(name);
    CheckPrototype(scene);
    // Scenes are looked up by bare file name, so "scenes/a/intro" and "scenes/b/intro" compete for
    // "intro". If the name leads to a different object than the file does, this throws, after the
    // scene's own problems have been reported.
    if (&store.SceneNamed(std::filesystem::path(name).filename().string()) != &scene) {
        throw AssetNotFoundError("another folder has a scene of this name");
    }
}

void AssetChecker::CheckData(const std::string& name) {
    AssetStore& store = AssetStore::Current();
    const AssetNode document = store.Document(name);
    if (!document.IsMap()) return;
    // A "type" at the top makes the whole document one asset. The result is dropped because
    // loading is the test here; Finish looks into the values.
    if (document.Find("type")) return void(store.LoadData(nullptr, name));
    for (const auto& [key, entry] : document.Entries()) {
        Noting(key.Where().ToString(), [&] {
            // With an "each" entry, all the other entries are assets; without it, only those that
            // have a "type" of their own. Key "k" in file "x/y" is loaded as "x/y#k".
            const bool isAsset = document.Find("each") ? key.Text() != "each" : entry.Find("type") != nullptr;
            if (isAsset) store.LoadData(nullptr, name + "#" + key.Text());
            // Looked up only for the error that a bad colour raises, which is noted at the entry's
            // place.
            if (name == "design/colors" && entry.IsScalar()) Assets::ColorNamed(entry.Text());
        });
    }
}

void AssetChecker::CheckPrototype(const Prototype& prototype) {
    if (prototype.IsAbstract) return;
    // Without its records a faulty prototype would pass unseen.
    if (!prototype.HasRecords) throw Error("it was built before the check began, which cannot see into it");
    for (const AuthoredComponent& record : prototype.Components) {
        if (record.Target) Noting(record.Where.ToString(), [&] { CheckComponent(record); });
    }
}

void AssetChecker::CheckComponent(const AuthoredComponent& record) {
    const Instance component = Instance::Of(record.Target.Get());
    const std::string label =
        fmt::format("{}: {}: {}", record.Where.ToString(), record.Target->Name(), component.Type->Name);
    for (const Field& field : component.Type->As<ClassType>().Fields()) {
        // Judged by what the record was given, not by the value, so a required field that was
        // given its default value passes.
        if (field.Has(FieldFlag::Required) && !record.GivenFields.contains(field.Name)) {
            Report(fmt::format("{}.{} must be given", label, field.Name));
        }
        // Fields recorded as empty are not looked into at all, though the test for required ones
        // above still covers them.
        if (!record.EmptyFields.contains(field.Name)) CheckField(field, component.Address, label);
    }
    AskObject(component, label);
}

void AssetChecker::CheckObject(const Instance& object, const std::string& label) {
    // An address is marked before its fields are followed, so objects that refer to each other in
    // a ring end the walk. An object reached by several ways is reported under the label that
    // reached it first.
    if (!object || !object.Type || !Visited_.insert(object.Address).second) return;
    CheckValue(*object.Type, object.Address, label, false);
    AskObject(object, label);
}

void AssetChecker::CheckField(const Field& field, const void* owner, const std::string& label) {
    CheckValue(field.Type(), field.AddressIn(owner), label + "." + field.Name, field.Has(FieldFlag::Optional));
}

// Walks down by kind and lengthens the label as it goes. Kinds without a branch hold nothing to
// follow. `mayBeEmpty` passes on to the elements of optionals, lists and maps, but a class's
// fields each go by their own Optional flag.
void AssetChecker::CheckValue(const TypeInfo& type, const void* value, const std::string& label, bool mayBeEmpty) {
    if (type.Kind == TypeKind::Handle) {
        const Instance target = type.As<PointerType>().Get(value);
        // A handle to a destroyed object counts as empty. Handles are only tested, never followed.
        const bool isSet = target && !(target.AsObject && target.AsObject->IsDestroyed());
        if (!isSet && !mayBeEmpty) Report(fmt::format("{} refers to no {}", label, type.Name));
    } else if (type.Kind == TypeKind::Ref) {
        const Instance target = type.As<PointerType>().Get(value);
        const bool isShared = Stage::Current().System<SharedValues>().Contains(target);
        // Shared values and scene objects are not entered from here. An empty Ref is not reported
        // either, as CheckObject returns at once for it.
        if (!isShared && !dynamic_cast<SceneObject*>(target.AsObject)) CheckObject(target, label);
    } else if (type.Kind == TypeKind::Class) {
        // A class held by value lies inside its owner, so it needs no entry in Visited_.
        for (const Field& field : type.As<ClassType>().Fields()) CheckField(field, value, label);
    } else if (type.Kind == TypeKind::Optional) {
        const auto& optional = type.As<OptionalType>();
        if (const void* element = optional.Get(value)) CheckValue(optional.Element(), element, label, mayBeEmpty);
    } else if (type.Kind == TypeKind::List) {
        const auto& list = type.As<ListType>();
        for (std::size_t i = 0; i < list.Size(value); ++i) {
            CheckValue(list.Element(), list.At(value, i), fmt::format("{}[{}]", label, i), mayBeEmpty);
        }
    } else if (type.Kind == TypeKind::Map) {
        const auto& map = type.As<MapType>();
        map.ForEach(value, [&](const void*, void* element) { CheckValue(map.Value(), element, label, mayBeEmpty); });
    }
}

void AssetChecker::AskObject(const Instance& object, const std::string& label) {
    std::vector<std::string> problems;
    // The cast gives null for an object that is not IValidated, and also when there is no object,
    // so such values add no problems.
    if (auto* validated = dynamic_cast<IValidated*>(object.AsObject)) validated->OnValidate(problems);
    for (const std::string& problem : problems) Report(label + ": " + problem);
}

std::vector<std::string> AssetChecker::Finish() {
    for (const auto& [name, asset] : AssetStore::Current().Data()) {
        const std::string place = Assets::Document(name).Where().ToString();
        // Visited_ still holds what the prototypes led to, so an asset already checked through a
        // component is not walked again.
        Noting(place, [&] { CheckObject(asset, place + ": " + asset.Type->Name); });
    }
    return Problems_;
}

}  // namespace

std::vector<std::string> CheckAssets(const std::vector<std::string>& files) {
    // Has to precede the first load: CheckPrototype throws for a prototype that was built without
    // records.
    AssetStore::Current().KeepRecords();
    AssetChecker checker;
    for (const std::string& path : files) checker.CheckPath(path);
    return checker.Finish();
}

std::vector<std::string> CheckAllAssets() {
    // The empty path stands for the whole asset tree.
    return CheckAssets({""});
}

}  // namespace Velkor
