#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "tamsel/data_mapper/session.h"

namespace Velkor::Tamsel::DataMapper {

/// Reads the stored documents of one class into a session. It sees the file, not what the session has yet to write.
template <class T>
class Repository {
public:
    /// An empty query takes all documents.
    using Query = std::function<bool(const T&)>;

    explicit Repository(Ref<ISession> session) : session_(std::move(session)) {}

    Ref<T> FirstOrDefault(const Query& query = {}) const {
        const auto matches = Where(query, std::nullopt, 1);
        return matches.empty() ? nullptr : matches.front();
    }

    /// A document that the session has removed leaves a null in its place.
    std::vector<Ref<T>> Where(const Query& query, std::optional<int> skip = {}, std::optional<int> limit = {}) const {
        std::vector<Ref<T>> documents;
        for (const Ref<IRoot>& document : session_->Where(DescribeType(Tag<T>{}), Untyped(query), skip, limit)) {
            documents.push_back(document.Cast<T>());
        }
        return documents;
    }

    std::vector<Ref<T>> ListAll() const { return Where({}); }
    int Count(const Query& query = {}) const { return session_->Count(DescribeType(Tag<T>{}), Untyped(query)); }

private:
    static Session::DocumentQuery Untyped(const Query& query) {
        if (!query) return {};
        return [query](const IRoot& document) { return query(dynamic_cast<const T&>(document)); };
    }

    Ref<ISession> session_;
};

template <class T>
using IRepository = Repository<T>;

/// The base of the repositories that add the operations of one kind of document. Made for a session, dropped with it.
template <class T>
class BaseRepository {
public:
    explicit BaseRepository(const Ref<ISession>& session) : Repository(session) {}

protected:
    IRepository<T> Repository;
};

/// The repository of a class of which one document is stored:
/// `using SettingsRepository = SingleDocumentRepository<Settings>;`
template <class T>
class SingleDocumentRepository : public BaseRepository<T>, public IDomainRepository {
public:
    using BaseRepository<T>::BaseRepository;

    /// The first stored document, attached to the session; null when none is stored.
    Ref<T> Get() const { return this->Repository.FirstOrDefault(); }
};

}  // namespace Velkor::Tamsel::DataMapper
