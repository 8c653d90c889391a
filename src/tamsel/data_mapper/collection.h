#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "tamsel/data_mapper/durability.h"
#include "tamsel/data_mapper/i_root.h"
#include "tamsel/jalvo/json.h"

namespace Velkor::Tamsel::DataMapper {

class Cursor;
class Database;

/// Chooses documents; an empty query takes all.
using JsonQuery = std::function<bool(const Jalvo::Json&)>;

/// The file that holds the documents of one class, as JSON. Repositories give the typed view of it.
class Collection {
public:
    Collection(Ref<Database> database, std::string name);

    const std::string& Name() const { return name_; }
    std::string FileName() const;
    std::string TempFileName() const { return TempFileName(FileName()); }
    std::string TempBkpFileName() const { return TempBkpFileName(FileName()); }

    Cursor Where(JsonQuery query) const;
    std::vector<Jalvo::Json> ToList(JsonQuery query = {}) const;
    std::optional<Jalvo::Json> FirstOrDefault(JsonQuery query = {}) const;
    int Count(JsonQuery query = {}) const;

    /// Replaces stored documents where they stand, appends the new ones and drops the removed, all by their "Id".
    /// Whenever this is interrupted, the collection holds either all of its old content or all of the new. Reads
    /// see the new content at once; the disk has it as `durability` says (see StoreWriter).
    void UpdateInsertAndRemoveDocuments(const std::vector<Jalvo::Json>& toWrite,
                                        const std::vector<Jalvo::Json>& toRemove,
                                        Durability durability = Durability::Soon) const;

    static Jalvo::Json ToJson(const IRoot& document);
    static Ref<IRoot> ToDocument(const Jalvo::Json& json, const ClassType& type);

private:
    friend class Cursor;

    /// The main file's lines, or the backup's when a commit was cut short.
    std::vector<std::string> ReadLines() const;
    Jalvo::Json Deserialize(std::string_view line) const;
    std::string Serialize(const Jalvo::Json& document) const;
    static std::string TempFileName(const std::string& file) { return file + "_tmp"; }
    static std::string TempBkpFileName(const std::string& file) { return file + "_tmpbkp"; }
    static void RefreshBackup(const std::string& file);
    static void Commit(const std::string& file, std::string_view content);

    Ref<Database> database_;
    std::string name_;
};

/// A query over a collection. Each run scans the file anew.
class Cursor {
public:
    Cursor(Collection collection, JsonQuery query) : collection_(std::move(collection)), query_(std::move(query)) {}

    std::vector<Jalvo::Json> ToList() const;
    /// Takes no notice of Limit.
    std::optional<Jalvo::Json> FirstOrDefault() const;
    /// Takes no notice of Skip, nor of any Limit but zero.
    int Count() const;

    std::optional<int> Skip;
    std::optional<int> Limit;

private:
    std::vector<Jalvo::Json> Execute(int skip, std::optional<int> limit) const;

    Collection collection_;
    JsonQuery query_;
};

using ICollection = Collection;
using ICursor = Cursor;

}  // namespace Velkor::Tamsel::DataMapper
