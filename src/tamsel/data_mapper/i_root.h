#pragma once

#include "base/guid.h"
#include "base/object.h"
#include "base/reflected.h"

namespace Velkor::Tamsel::DataMapper {

/// What the local store may write, as a document or inside one. It needs a field table and a public default
/// constructor.
class IPersistable : public virtual Object {};

/// Stored with an identity. The class lists `Id` in its own field table: `FIELD_TABLE(Settings, (), Id, Music);`
class IIdentity : public virtual IPersistable {
public:
    Guid Id;
};

/// A document: one line in the collection of its class.
class IRoot : public virtual IIdentity {};

/// An object with an identity that is stored inside a document.
class IAggregate : public virtual IIdentity {};

/// A value that is stored inside a document.
class IValueObject : public virtual IPersistable {};

/// Marks a repository that a domain reaches through an interface of its own.
class IDomainRepository {
protected:
    ~IDomainRepository() = default;
};

}  // namespace Velkor::Tamsel::DataMapper
