/*
 * Stores JSON documents in a text file, one per line, each identified by its Id. Queries run
 * through a Cursor, which reads the lines in file order and filters the parsed documents. An
 * update reads all lines, builds the whole new content and hands it to StoreWriter. Until that
 * content is written, ReadLines takes it from StoreWriter, so reads see the latest update. Queries
 * and updates both hold the database's lock for the collection while they work.
 */
#include "tamsel/data_mapper/collection.h"

#include <filesystem>

#include "base/files.h"
#include "base/strings.h"
#include "tamsel/data_mapper/database.h"
#include "tamsel/data_mapper/store_writer.h"
#include "tamsel/jalvo/jalvo_converter.h"
#include "tamsel/util/bytes.h"

namespace Velkor::Tamsel::DataMapper {
namespace {

namespace fs = std::filesystem;
using Jalvo::Json;

/// Added to every byte of a scrambled line. Stored files depend on it.
constexpr int ScrambleShift = 73;

Jalvo::JalvoConverter Converter() {
    return Jalvo::JalvoConverter(Jalvo::JalvoSettings::DomainSettings());
}

// The cast back to char wraps around, so shifting by the negative amount restores each byte: 65 +
// 73 = 138, and 138 - 73 = 65.
std::string Shifted(std::string bytes, int shift) {
    for (char& byte : bytes) byte = static_cast<char>(byte + shift);
    return bytes;
}

Guid IdOf(const Json& document) {
    const Json* id = document.Find("Id");
    if (!id) {
        throw InvalidOperationError(
            "KeyNotFoundException - mto provavelmente o objeto nao tem a property Id (ler innerException)");
    }
    return Guid::Parse(id->AsString());
}

// The map points into the given vector, which must outlive it and stay unchanged.
OrderedMap<Guid, const Json*> ById(const std::vector<Json>& documents) {
    OrderedMap<Guid, const Json*> map;
    for (const Json& document : documents) map.Add(IdOf(document), &document);
    return map;
}

}  // namespace

Collection::Collection(Ref<Database> database, std::string name)
    : database_(std::move(database)), name_(std::move(name)) {}

std::string Collection::FileName() const {
    return database_->RootPath() + name_;
}

// Reads nothing yet; the work starts when the cursor is asked for results.
Cursor Collection::Where(JsonQuery query) const {
    return {*this, std::move(query)};
}

std::vector<Json> Collection::ToList(JsonQuery query) const {
    return Where(std::move(query)).ToList();
}

std::optional<Json> Collection::FirstOrDefault(JsonQuery query) const {
    return Where(std::move(query)).FirstOrDefault();
}

int Collection::Count(JsonQuery query) const {
    return Where(std::move(query)).Count();
}

void Collection::UpdateInsertAndRemoveDocuments(const std::vector<Json>& toWrite, const std::vector<Json>& toRemove,
                                                Durability durability) const {
    // Held from reading the lines until the new content is handed over. Otherwise two updates
    // could start from the same lines, and the later would drop the changes of the earlier.
    const std::scoped_lock lock(database_->LockCollection(*this));
    auto writes = ById(toWrite);
    auto removals = ById(toRemove);
    // A document in both lists is removed, not written.
    for (const auto& [id, document] : removals) writes.Remove(id);

    std::string content;
    for (std::string& line : ReadLines()) {
        // Once no change is left to place, the remaining lines are copied without being parsed.
        if (!writes.empty() || !removals.empty()) {
            const Guid id = IdOf(Deserialize(line));
            if (removals.Remove(id)) continue;
            if (const auto* replacement = writes.Find(id)) line = Serialize(**replacement);
            writes.Remove(id);
        }
        content += line + '\n';
    }
    // Whatever is left matched no line and is appended as new. With lines A, B, C, a write of B
    // and D and a removal of A, the file becomes B (replaced), C, D.
    for (const auto& [id, document] : writes) content += Serialize(*document) + '\n';
    // Captures the file name and not the collection, so it doesn't depend on this object still
    // existing when it runs.
    auto write = [file = FileName()](const std::string& written) {
        RefreshBackup(file);
        Commit(file, written);
    };
    if (durability == Durability::BeforeReturning) return StoreWriter::WriteNow(FileName(), std::move(content), write);
    StoreWriter::Write(FileName(), std::move(content), write);
}

Json Collection::ToJson(const IRoot& document) {
    const Instance instance = Instance::Of(const_cast<IRoot*>(&document));
    if (!instance.Type) throw InvalidOperationError(document.TypeName() + " has no field table");
    return Converter().Write(*instance.Type, instance.Address);
}

Ref<IRoot> Collection::ToDocument(const Json& json, const ClassType& type) {
    const Instance instance = type.Create();
    Converter().Read(json, type, instance.Address);
    return {dynamic_cast<IRoot*>(instance.AsObject), instance.Owner};
}

std::vector<std::string> Collection::ReadLines() const {
    // Content still waiting to be written is newer than the file, so it goes first.
    if (auto pending = StoreWriter::Pending(FileName())) {
        auto lines = Strings::Split(*pending, "\n");
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines;
    }
    // If the main file is missing, the backup takes its place. If both are missing, an empty file
    // is created.
    const bool hasMain = fs::exists(FileName());
    if (!hasMain && !fs::exists(TempBkpFileName())) {
        Files::Write(FileName(), "");
        return {};
    }
    auto lines = Strings::Split(Files::Read(hasMain ? FileName() : TempBkpFileName()), "\n");
    // Each stored line ends in a newline, so the split can leave an empty last piece that is no
    // document.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

Json Collection::Deserialize(std::string_view line) const {
    if (!database_->Ofuscar()) return Json::ParseObject(line);
    // Undoes Serialize in reverse order: Base64 first, then the shift.
    return Json::ParseObject(Shifted(Util::Base64::Decode(line), -ScrambleShift));
}

std::string Collection::Serialize(const Json& document) const {
    const std::string text = document.ToString();
    return database_->Ofuscar() ? Util::Base64::Encode(Shifted(text, ScrambleShift)) : text;
}

void Collection::RefreshBackup(const std::string& file) {
    // Without a main file an existing backup is left alone, since ReadLines may just have read
    // from it.
    if (!fs::exists(file)) return;
    Files::Remove(TempBkpFileName(file));
    Files::Copy(file, TempBkpFileName(file));
}

void Collection::Commit(const std::string& file, std::string_view content) {
    // The new content is written in full under another name before it replaces the file. The
    // backup goes last, when the new file is in place.
    Files::WriteDurably(TempFileName(file), content);
    Files::Rename(TempFileName(file), file);
    Files::Remove(TempBkpFileName(file));
}

std::vector<Json> Cursor::ToList() const {
    return Execute(Skip.value_or(0), Limit);
}

std::optional<Json> Cursor::FirstOrDefault() const {
    auto matches = Execute(Skip.value_or(0), 1);
    if (matches.empty()) return std::nullopt;
    return std::move(matches.front());
}

int Cursor::Count() const {
    return Limit == 0 ? 0 : static_cast<int>(Execute(0, std::nullopt).size());
}

std::vector<Json> Cursor::Execute(int skip, std::optional<int> limit) const {
    std::vector<Json> matches;
    // The test at the end of the loop runs after a push, so it would never see a size of 0.
    if (limit == 0) return matches;

    const std::scoped_lock lock(collection_.database_->LockCollection(collection_));
    for (const std::string& line : collection_.ReadLines()) {
        Json document = collection_.Deserialize(line);
        if (query_ && !query_(document)) continue;
        // Only matches count towards the skip. With skip 1 and limit 2, the first match is passed
        // over, the next two are returned and reading stops there.
        if (skip > 0) {
            --skip;
            continue;
        }
        matches.push_back(std::move(document));
        if (limit == static_cast<int>(matches.size())) break;
    }
    return matches;
}

}  // namespace Velkor::Tamsel::DataMapper
