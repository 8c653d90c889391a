/*
 * Creates the record of an unlocked item under a fresh id and guards later changes of its type.
 */
#include "quillo/domain/collectibles/collectible_save.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(CollectibleSave, (), Id, Identificador, Type);

CollectibleSave::CollectibleSave(std::string identificador, CollectibleType type)
    : Identificador(std::move(identificador)), Type(type) {
    Id = Guid::NewGuid();
}

// Throws before assigning, so a refused call leaves the old type in place.
void CollectibleSave::SetType(CollectibleType type) {
    if (type == CollectibleType::Unknown) throw InvalidOperationError("Invalid Type " + EnumName(type));
    Type = type;
}

}  // namespace Velkor::Quillo::Domain
