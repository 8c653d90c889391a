#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "base/ref.h"
#include "tamsel/data_mapper/durability.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Tamsel::DataMapper {

class Database;
template <class T>
class Repository;

/// Collects the changes of one piece of work and writes them at its end. Within it a document has one identity.
class UnitOfWork {
public:
    explicit UnitOfWork(Ref<Database> database) : database_(std::move(database)) {}

    void Save(const Ref<IRoot>& document);
    void Remove(const Ref<IRoot>& document);
    /// Writes the changes. Nothing can be done with the unit afterwards.
    void Complete(Durability durability = Durability::Soon);

    /// The object that already stands for this document, or the given one from now on; null for a removed document.
    Ref<IRoot> AttachedOrAttach(const Ref<IRoot>& document);
    std::vector<Ref<IRoot>> AttachedOrAttach(std::vector<Ref<IRoot>> documents);

private:
    using Key = std::pair<Guid, const ClassType*>;
    using Documents = OrderedMap<Key, Ref<IRoot>>;

    static Key KeyOf(const Ref<IRoot>& document);
    std::unique_lock<std::mutex> LockWhileOpen();
    Ref<IRoot> Attach(const Ref<IRoot>& document);

    Ref<Database> database_;
    std::mutex mutex_;
    Documents clean_;
    Documents new_;
    Documents dirty_;
    Documents removed_;
    bool committed_ = false;
};

/// One short piece of work on the store: read through repositories, save or remove, complete.
/// A session that is dropped without being completed writes nothing.
class Session : public virtual Object {
public:
    explicit Session(const Ref<Database>& database) : database_(database), unitOfWork_(database) {}

    template <class T>
    Repository<T> GetRepository() {
        return Repository<T>(this);
    }

    void Save(const Ref<IRoot>& document) { unitOfWork_.Save(document); }
    void Remove(const Ref<IRoot>& document) { unitOfWork_.Remove(document); }
    void Complete(Durability durability = Durability::Soon) { unitOfWork_.Complete(durability); }

private:
    template <class T>
    friend class Repository;
    using DocumentQuery = std::function<bool(const IRoot&)>;

    std::vector<Ref<IRoot>> Where(const ClassType& type, const DocumentQuery& query, std::optional<int> skip,
                                  std::optional<int> limit);
    int Count(const ClassType& type, const DocumentQuery& query);

    Ref<Database> database_;
    UnitOfWork unitOfWork_;
};

/// How services reach the store.
class DatabaseManager : public virtual Object {
public:
    explicit DatabaseManager(Ref<Database> database) : database_(std::move(database)) {}

    Ref<Session> CreateSession() const;
    void ClearData() const;

private:
    Ref<Database> database_;
};

using IUnitOfWork = UnitOfWork;
using ISession = Session;
using IDatabaseManager = DatabaseManager;

}  // namespace Velkor::Tamsel::DataMapper
