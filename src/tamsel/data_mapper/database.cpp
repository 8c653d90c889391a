/*
 * Opens a store folder, brings its files and content up to date, and then hands out collections by
 * class or by name. Opening normalises the path, renames files kept under older names and runs the
 * migrations that are due, in that order. A class resolves to its registered root type, then
 * through the alias table, then to a hash if `ofuscar_` is set. A lookup by name skips the first
 * two steps.
 */
#include "tamsel/data_mapper/database.h"

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>
#include <typeindex>

#include "base/field_table.h"
#include "base/files.h"
#include "base/strings.h"
#include "tamsel/data_mapper/collection_names.h"
#include "tamsel/data_mapper/store_writer.h"
#include "tamsel/util/md5.h"

namespace Velkor::Tamsel::DataMapper {
namespace {

constexpr int FirstVersion = 1;

/// Filled before main() begins, and only read afterwards.
std::map<std::type_index, std::string>& RootTypeNames() {
    // Built on first use, because `RootAttribute` constants in other source files may run their
    // constructors before a plain global here would exist.
    static std::map<std::type_index, std::string> names;
    return names;
}

}  // namespace

FIELD_TABLE(DatabaseVersion, (), Id, Version);

DatabaseVersion::DatabaseVersion(int version) : Version(version) {
    if (version < FirstVersion) throw ArgumentOutOfRangeError("version");
}

RootAttribute::RootAttribute(const std::type_info& type, const std::type_info& rootType) {
    RootTypeNames()[type] = FullNameOf(rootType);
}

Database::Database(const Connection& connection, std::vector<Ref<IDatabaseMigration>> migrations, bool ofuscar)
    : rootPath_(Strings::Replace(connection.RootPath, "\\", "/")), ofuscar_(ofuscar) {
    if (Strings::IsBlank(rootPath_)) throw InvalidOperationError("RootPath invalido");
    if (!rootPath_.ends_with('/')) rootPath_ += '/';
    std::filesystem::create_directories(rootPath_);
    // Must come before `Migrate`: migrations look for collections under their present names and
    // would miss documents still lying under an old one.
    CarryOverAliasedCollections();
    Migrate(std::move(migrations));
}

Collection Database::GetCollection(const ClassType& type) {
    // The check needs an object, so a throwaway instance is created on each call. The overload
    // that takes a name makes no such check.
    if (!dynamic_cast<IRoot*>(type.Create().AsObject))
        throw InvalidOperationError(type.FullName + " nao herda de IRoot");
    return {this, CollectionName(type)};
}

Collection Database::GetCollection(std::string_view name) {
    return {this, CollectionName(name)};
}

std::string Database::CollectionName(const ClassType& type) const {
    const auto root = RootTypeNames().find(type.Id);
    // Takes one step to the root and no further: if Cat is registered under Animal, Cat gets
    // Animal's alias or full name, even if Animal has a root of its own.
    return CollectionName(CollectionNameOf(root == RootTypeNames().end() ? type.FullName : root->second));
}

std::string Database::CollectionName(std::string_view name) const {
    return ofuscar_ ? Util::Md5::ComputeHash(name) : std::string(name);
}

std::recursive_mutex& Database::LockCollection(const Collection& collection) {
    const std::scoped_lock lock(locksMutex_);
    // `locksMutex_` guards just the lookup. The reference outlives it because `std::map` never
    // moves its elements and nothing here erases them. Collections of equal name share one mutex.
    return locks_[collection.Name()];
}

Database::~Database() {
    StoreWriter::Flush();
}

void Database::Flush() {
    StoreWriter::Flush();
}

void Database::ClearData() {
    // Pending rewrites go first; one that ran after the loop would bring a deleted file back.
    StoreWriter::Discard(rootPath_);
    for (const auto& entry : std::filesystem::directory_iterator(rootPath_)) {
        if (!entry.is_directory()) Files::Remove(entry);
    }
}

void Database::CarryOverAliasedCollections() {
    for (const auto& [className, collectionName] : CollectionAliases()) {
        // Looked up by name, since a lookup by class would apply the alias and give the new file
        // both times.
        const Collection before = GetCollection(className);
        const Collection now = GetCollection(collectionName);
        const std::pair<std::string, std::string> moves[] = {{before.FileName(), now.FileName()},
                                                             {before.TempBkpFileName(), now.TempBkpFileName()},
                                                             {before.TempFileName(), now.TempFileName()}};
        for (const auto& [from, to] : moves) {
            if (std::filesystem::exists(from) && !std::filesystem::exists(to)) Files::Rename(from, to);
        }
    }
}

void Database::Migrate(std::vector<Ref<IDatabaseMigration>> migrations) {
    std::ranges::stable_sort(migrations, {}, [](const auto& migration) { return migration->Version(); });
    const int newest = migrations.empty() ? FirstVersion : migrations.back()->Version();

    const Collection versions = GetCollection(ClassOf<DatabaseVersion>());
    const auto write = [&](const Ref<DatabaseVersion>& version) {
        versions.UpdateInsertAndRemoveDocuments({Collection::ToJson(*version)}, {});
    };
    const auto stored = versions.FirstOrDefault();
    // A store without a version record counts as up to date: it is stamped with the newest number
    // and no migration runs.
    if (!stored) return write(New<DatabaseVersion>(newest));

    const auto current = Collection::ToDocument(*stored, ClassOf<DatabaseVersion>()).Cast<DatabaseVersion>();
    if (current->Version == newest) return;

    int expected = FirstVersion;
    for (const auto& migration : migrations) {
        // Checked for migrations already applied too, so the full list from 2 upwards must stay.
        // With 2, 3 and 5, the third pass expects 4 and throws, after 3 may have run and been
        // recorded.
        if (migration->Version() != ++expected) {
            throw InvalidOperationError(
                fmt::format("incorrect migration - current version:{} migration version:{} database version: {}",
                            expected, migration->Version(), current->Version));
        }
        if (current->Version >= expected) continue;
        migration->Migrate(*this);
        // Recorded after each migration, so a start cut short resumes there. A store at 2 with
        // migrations 2, 3 and 4 skips 2, runs 3, stores 3, runs 4, stores 4.
        current->UpdateVersion(expected);
        write(current);
    }
}

}  // namespace Velkor::Tamsel::DataMapper
