/*
 * Finds, builds and keeps the assets of one stage. Names become YAML documents in Document, which
 * the other paths build on: Build turns them into prototypes of templates and scenes through
 * ObjectBuilder, and LoadData turns them into shared data objects through AssetReader. Load
 * chooses between a registered loader and LoadData by the type asked for. Results are cached by
 * name, and Build and LoadData also mark work in progress, so that assets that need each other end
 * in an error instead of endless recursion.
 */
#include "engine/assets/asset_store.h"

#include <atomic>
#include <cctype>

#include <fmt/format.h>

#include "base/files.h"
#include "base/scope_guard.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/assets.h"
#include "engine/assets/document_cache.h"
#include "engine/assets/object_builder.h"
#include "engine/scene/cloner.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

using Loader = std::function<Ref<Object>(const std::string&)>;

constexpr std::string_view Extension = ".yaml";
constexpr std::string_view TemplateFolder = "templates/";

// A function-local static, like the prefixes below, because registrations may run before this
// file's own statics are initialised.
std::map<std::type_index, Loader>& Loaders() {
    static std::map<std::type_index, Loader> loaders;
    return loaders;
}

std::map<std::type_index, std::string>& Prefixes() {
    static std::map<std::type_index, std::string> prefixes;
    return prefixes;
}

std::string WithoutExtension(const std::string& file) {
    return file.ends_with(Extension) ? file.substr(0, file.size() - Extension.size()) : file;
}

}  // namespace

bool Detail::AddAssetLoader(const std::type_info& id, Loader load) {
    // Marks the type as shared, which makes AssetReader replace such an object where it would
    // otherwise change it in place.
    SharedValues::AddType(id);
    Loaders()[id] = std::move(load);
    return true;
}

bool Detail::AddAssetPrefix(const std::type_info& id, std::string prefix) {
    Prefixes()[id] = std::move(prefix);
    return true;
}

std::string LooseName(std::string_view name) {
    std::string loose;
    // The letter must be unsigned, as std::tolower is undefined for negative values other than
    // EOF. "Main_Menu" and "mainMenu" both give "mainmenu".
    for (const unsigned char letter : name) {
        if (letter != '_') loose += static_cast<char>(std::tolower(letter));
    }
    return loose;
}

const ClassType* FindClassNamed(const AssetNode& where, std::string_view name, const ClassType* base) {
    std::vector<const ClassType*> types = FindClasses(name);
    // Narrowed before the count, so a name is ambiguous only if several classes under `base` share
    // it. A null base keeps them all.
    std::erase_if(types, [base](const ClassType* type) { return base && !type->DerivesFrom(*base); });
    if (types.size() > 1) {
        where.Fail(
            fmt::format("'{}' may be {} or {}: give its full name", name, types[0]->FullName, types[1]->FullName));
    }
    return types.empty() ? nullptr : types.front();
}

AssetStore& AssetStore::Current() {
    return Stage::Current().System<AssetStore>();
}

AssetNode AssetStore::Document(std::string_view name) {
    const std::size_t mark = name.find('#');
    // "design/shapes#round" means the entry `round` in "design/shapes.yaml". Without a mark,
    // substr takes the whole name and the whole document is returned.
    const std::string file = std::string(name.substr(0, mark)).append(Extension);
    auto known = Files_.find(file);
    if (known == Files_.end()) {
        const auto path = Assets::FindFile(file);
        if (!path) throw AssetNotFoundError(fmt::format("there is no asset {}", file));
        known = Files_.emplace(file, DocumentCache::Shared().Get(*path, file)).first;
    }
    if (mark == name.npos) return known->second;
    const AssetNode* entry = known->second.Find(name.substr(mark + 1));
    if (!entry) throw AssetNotFoundError(fmt::format("{} has no entry '{}'", file, name.substr(mark + 1)));
    return *entry;
}

std::string AssetStore::FullName(const AssetNode& name) {
    // "#round" written in design/shapes.yaml becomes "design/shapes#round", so a file can name its
    // own entries without its path.
    return name.Text().starts_with('#') ? WithoutExtension(*name.Where().File) + name.Text() : name.Text();
}

AssetNode AssetStore::DocumentNamedBy(const AssetNode& name) {
    try {
        return Document(FullName(name));
    } catch (const AssetNotFoundError& error) {
        name.Fail(error.what());
    }
}

const Prototype& AssetStore::Template(const std::string& name) {
    return Build(name, false);
}

// An entry without a Root is still being built and does not count.
bool AssetStore::IsBuilt(const std::string& name) const {
    const auto found = Prototypes_.find(name);
    return found != Prototypes_.end() && found->second.Root;
}

std::vector<std::string> AssetStore::TemplatesUnder(const std::string& name) {
    // Starts with the name itself, so a template that mentions itself is not listed twice.
    std::set<std::string> seen{name};
    std::vector<std::string> order;
    AddTemplatesIn(Document(name), seen, order);
    order.push_back(name);
    return order;
}

void AssetStore::AddTemplatesIn(const AssetNode& node, std::set<std::string>& seen, std::vector<std::string>& order) {
    if (node.IsScalar()) {
        const std::string& text = node.Text();
        // Any scalar value that looks like a whole template counts, whatever field it stands in.
        // It is marked as seen before its document is entered, which ends circles.
        if (!text.starts_with(TemplateFolder) || text.find('#') != text.npos || !seen.insert(text).second) return;
        // One that is missing or faulty is for whoever uses it to report.
        try {
            AddTemplatesIn(Document(text), seen, order);
            // Added after what it uses: if A uses B and B uses C, the order is C, B, A, so each
            // can be built with its parts ready.
            order.push_back(text);
        } catch (const AssetNotFoundError&) {
        }
        return;
    }
    if (node.IsList()) {
        for (const AssetNode& item : node.Items()) AddTemplatesIn(item, seen, order);
    } else if (node.IsMap()) {
        for (const auto& entry : node.Entries()) AddTemplatesIn(entry.Value, seen, order);
    }
}

const Prototype& AssetStore::SceneInFile(const std::string& name) {
    return Build(name, true);
}

const Prototype& AssetStore::SceneNamed(std::string_view sceneName) {
    return SceneInFile(SceneFile(sceneName));
}

const std::string& AssetStore::SceneFile(std::string_view sceneName) {
    const std::string wanted = LooseName(sceneName);
    // The folder is listed again for each name not yet known. When two files loosen to the same
    // name, emplace keeps the first.
    if (!SceneFiles_.contains(wanted)) {
        for (const std::string& file : Assets::ListFiles("scenes", Extension)) {
            SceneFiles_.emplace(LooseName(std::filesystem::path(file).stem().string()), WithoutExtension(file));
        }
    }
    const auto found = SceneFiles_.find(wanted);
    if (found == SceneFiles_.end()) throw AssetNotFoundError(fmt::format("there is no scene '{}'", sceneName));
    return found->second;
}

const Prototype& AssetStore::Build(const std::string& name, bool isScene) {
    // The entry exists while it is being built, so that a template may refer to itself.
    const auto [entry, isNew] = Prototypes_.try_emplace(name);
    // An entry without a Root is one that a call further up has started. Once the Root is set, the
    // next line hands the entry out even if that call has not finished.
    if (!isNew && !entry->second.Root) throw AssetNotFoundError(name + " is referred to by a template that it uses");
    if (!isNew) return entry->second;
    // Removes the entry if building throws; left behind, it would make later requests report a
    // circle instead of the real fault.
    ScopeGuard forget([this, entry] { Prototypes_.erase(entry); });
    Prototype& prototype = entry->second;
    isScene ? ObjectBuilder::BuildScene(Document(name), prototype)
            : ObjectBuilder::BuildTemplate(Document(name), prototype);
    prototype.HasRecords = KeepsRecords_;
    // A new list, since assigning an empty one would keep the old one's memory.
    if (!KeepsRecords_) prototype.Components = std::vector<AuthoredComponent>();
    forget.Dismiss();
    return entry->second;
}

Instance AssetStore::Load(const std::type_info& id, const TypeInfo* type, std::string name) {
    const auto loader = Loaders().find(id);
    if (loader == Loaders().end()) {
        const auto prefix = Prefixes().find(id);
        // Only a bare name gets the prefix: with "animations/", `walk` becomes "animations/walk",
        // while a name with a slash or # is taken as a full one.
        if (prefix != Prefixes().end() && name.find_first_of("/#") == name.npos) name = prefix->second + name;
        return LoadData(type, name);
    }
    // The type is part of the key because two loaders may use the same name for different assets.
    if (const auto known = Loaded_.find({id, name}); known != Loaded_.end()) return known->second;
    const Ref<Object> asset = loader->second(name);
    if (!asset) throw AssetNotFoundError(fmt::format("there is no {} '{}'", ShortNameOf(id), name));
    return Loaded_[{id, name}] = Instance::Of(asset.Get());
}

Instance AssetStore::LoadData(const TypeInfo* type, const std::string& name) {
    if (const auto known = Data_.find(name); known != Data_.end()) return known->second;
    if (!DataBeingRead_.insert(name).second) throw AssetNotFoundError(name + " refers back to itself");
    // Made only after the insert succeeds. A nested call for the same name throws before it gets
    // here and so leaves the outer call's mark alone.
    const ScopeGuard done([&] { DataBeingRead_.erase(name); });

    const AssetNode document = Document(name);
    const AssetNode file = Document(name.substr(0, name.find('#')));
    // `each:` at the top of a file gives the type of its entries and replaces the declared one. An
    // entry's own `type:` still wins, since ReadObject looks for that first.
    if (const AssetNode* each = file.Find("each")) {
        type = FindClassNamed(*each, each->Text(), nullptr);
        if (!type) each->Fail(fmt::format("unknown type '{}'", each->Text()));
    }
    // The reader gets no origin, so "@Name" in a data asset is a fault.
    const Instance asset = AssetReader().ReadObject(document, type);
    Stage::Current().System<SharedValues>().Add(asset);
    return Data_[name] = asset;
}

// References from Template and the scene methods end here. The documents in Files_ stay, so what
// is built next starts from the same parsed text.
void AssetStore::Clear() {
    Prototypes_.clear();
    Data_.clear();
    Loaded_.clear();
    Generation_ = NewGeneration();
}

std::uint64_t AssetStore::NewGeneration() {
    // One counter for the whole process, so two stores do not get the same number. The first is 1,
    // and atomic because stores may be used on several threads.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace Velkor
