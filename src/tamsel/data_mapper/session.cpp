/*
 * Tracks the documents a session has read, saved or removed, and writes the changes per class when
 * the unit completes. Reads go to the stored file first, then through the unit, which swaps in
 * objects it already holds. Queries and counts therefore judge the stored content, not unsaved
 * edits.
 */
#include "tamsel/data_mapper/session.h"

#include "base/reflection.h"
#include "tamsel/data_mapper/database.h"

namespace Velkor::Tamsel::DataMapper {
namespace {

JsonQuery OnDocuments(const ClassType& type, const std::function<bool(const IRoot&)>& query) {
    if (!query) return {};
    // Holds `type` by reference, so the `ClassType` must outlive the query. The object built for
    // the test is dropped; `Session::Where` builds matches again.
    return [&type, query](const Jalvo::Json& json) { return query(*Collection::ToDocument(json, type)); };
}

}  // namespace

void UnitOfWork::Save(const Ref<IRoot>& document) {
    const auto lock = LockWhileOpen();
    const Key key = KeyOf(document);
    // The object saved first stays the one that is written. Its JSON is made in `Complete`, so
    // edits after `Save` still count.
    if (dirty_.Contains(key) || new_.Contains(key)) return;
    if (removed_.Contains(key)) throw InvalidOperationError("IRoot marked to be removed");
    (clean_.Remove(key) ? dirty_ : new_).Add(key, document);
}

void UnitOfWork::Remove(const Ref<IRoot>& document) {
    const auto lock = LockWhileOpen();
    const Key key = KeyOf(document);
    if (dirty_.Contains(key) || new_.Contains(key)) throw InvalidOperationError("IRoot marked to be saved");
    clean_.Remove(key);
    removed_[key] = document;
}

void UnitOfWork::Complete(Durability durability) {
    const auto lock = LockWhileOpen();
    // Set before writing, so a write that throws leaves the unit closed and it cannot be completed
    // again.
    committed_ = true;

    struct Changes {
        std::vector<Jalvo::Json> ToWrite;
        std::vector<Jalvo::Json> ToRemove;
    };
    OrderedMap<const ClassType*, Changes> byClass;
    for (const auto& [key, document] : new_) byClass[key.second].ToWrite.push_back(Collection::ToJson(*document));
    for (const auto& [key, document] : dirty_) byClass[key.second].ToWrite.push_back(Collection::ToJson(*document));
    for (const auto& [key, document] : removed_) byClass[key.second].ToRemove.push_back(Collection::ToJson(*document));

    // One rewrite per class. An interruption between two classes leaves the first written and the
    // second not.
    for (const auto& [type, changes] : byClass) {
        database_->GetCollection(*type).UpdateInsertAndRemoveDocuments(changes.ToWrite, changes.ToRemove, durability);
    }
}

Ref<IRoot> UnitOfWork::AttachedOrAttach(const Ref<IRoot>& document) {
    const auto lock = LockWhileOpen();
    return Attach(document);
}

std::vector<Ref<IRoot>> UnitOfWork::AttachedOrAttach(std::vector<Ref<IRoot>> documents) {
    const auto lock = LockWhileOpen();
    for (auto& document : documents) document = Attach(document);
    return documents;
}

UnitOfWork::Key UnitOfWork::KeyOf(const Ref<IRoot>& document) {
    const IRoot& root = *document;
    // `typeid` on a reference gives the object's actual class, so equal Ids in two classes make
    // two keys.
    const ClassType* type = FindClass(typeid(root));
    if (!type) throw InvalidOperationError(root.TypeName() + " has no field table");
    return {root.Id, type};
}

std::unique_lock<std::mutex> UnitOfWork::LockWhileOpen() {
    std::unique_lock lock(mutex_);
    if (committed_) throw InvalidOperationError("sessão ja commitada");
    return lock;
}

// Expects `mutex_` to be held; it is not recursive, so taking it here again would deadlock.
// Returning the held object keeps its unsaved edits when the document is read twice.
Ref<IRoot> UnitOfWork::Attach(const Ref<IRoot>& document) {
    if (!document) return nullptr;
    const Key key = KeyOf(document);
    if (removed_.Contains(key)) return nullptr;
    if (const auto* attached = dirty_.Find(key)) return *attached;
    if (const auto* attached = clean_.Find(key)) return *attached;
    clean_.Add(key, document);
    return document;
}

std::vector<Ref<IRoot>> Session::Where(const ClassType& type, const DocumentQuery& query, std::optional<int> skip,
                                       std::optional<int> limit) {
    Cursor cursor = database_->GetCollection(type).Where(OnDocuments(type, query));
    // Skip and limit apply before removed documents turn to null: a limit of 10 with two of those
    // removed gives 10 entries, two of them null.
    cursor.Skip = skip;
    cursor.Limit = limit;

    std::vector<Ref<IRoot>> documents;
    for (const Jalvo::Json& json : cursor.ToList()) documents.push_back(Collection::ToDocument(json, type));
    return unitOfWork_.AttachedOrAttach(std::move(documents));
}

// Bypasses the unit, so documents removed in this session but not yet written are still counted.
int Session::Count(const ClassType& type, const DocumentQuery& query) {
    return database_->GetCollection(type).Count(OnDocuments(type, query));
}

Ref<Session> DatabaseManager::CreateSession() const {
    return New<Session>(database_);
}

void DatabaseManager::ClearData() const {
    database_->ClearData();
}

}  // namespace Velkor::Tamsel::DataMapper
