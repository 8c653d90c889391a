#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/ref.h"
#include "tamsel/data_mapper/collection.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Tamsel::DataMapper {

/// Where a store lies.
struct Connection {
    std::string RootPath;
};

/// Changes what an older build stored. Migrations are numbered from 2 without gaps, and must be safe to run twice.
class IDatabaseMigration : public virtual Object {
public:
    virtual int Version() const = 0;
    virtual void Migrate(Database& database) = 0;
};

/// The number of the last migration that the store's content has been through.
class DatabaseVersion : public IRoot {
public:
    REFLECTED(DatabaseVersion);

    explicit DatabaseVersion(int version = 1);

    void UpdateVersion(int version) { Version = version; }

    int Version;
};

/// Keeps the documents of a class in another collection than its own. Define one beside the class's field table:
/// `const RootAttribute root(typeid(Cat), typeid(Animal));`
struct RootAttribute {
    RootAttribute(const std::type_info& type, const std::type_info& rootType);
};

/// The local document store: a folder with one file of JSON lines for each class of document. Any thread.
class Database : public virtual Object {
public:
    /// Creates the folder and runs the migrations that are due. `ofuscar` hashes file names and scrambles lines.
    Database(const Connection& connection, std::vector<Ref<IDatabaseMigration>> migrations, bool ofuscar);
    /// Waits for what has been written to reach the disk.
    ~Database() override;

    /// Ends with a slash.
    const std::string& RootPath() const { return rootPath_; }
    bool Ofuscar() const { return ofuscar_; }

    Collection GetCollection(const ClassType& type);
    /// By the full dotted name of the documents' class.
    Collection GetCollection(std::string_view name);

    std::string CollectionName(const ClassType& type) const;
    std::string CollectionName(std::string_view name) const;
    std::recursive_mutex& LockCollection(const Collection& collection);

    /// Deletes every file of the store, and the rewrites of them that have yet to reach the disk.
    void ClearData();

    /// Returns once what every store has written so far is on the disk.
    static void Flush();

private:
    /// Moves the files of a collection that an earlier build kept under its class's own name, with the backup and the
    /// draft of a rewrite that was cut short, to the name that the collection has now (see CollectionAliases). A file
    /// moves only while nothing stands under its new name, so a start cut short on the way moves the rest next time.
    void CarryOverAliasedCollections();
    void Migrate(std::vector<Ref<IDatabaseMigration>> migrations);

    std::string rootPath_;
    bool ofuscar_;
    std::mutex locksMutex_;
    std::map<std::string, std::recursive_mutex> locks_;
};

using IConnection = Connection;
using IDatabase = Database;

}  // namespace Velkor::Tamsel::DataMapper
