/*
 * Converts the short form of a collectible and lists the fields that its base shares with the
 * catalogue's entries.
 */
#include "quillo/service/model/collectibles/collectible_resumo.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(BaseCollectible, (), Id, Identificador, Nome, Tipo);
FIELD_TABLE(CollectibleResumo, (BaseCollectible), Desbloqueado);

Ref<Domain::CollectibleResumo> CollectibleResumo::ToDomain() const {
    // Nome is optional in the model, but the domain object needs it.
    return New<Domain::CollectibleResumo>(Id, Identificador, Required(Nome, "nome"), Tipo, Desbloqueado);
}

}  // namespace Velkor::Quillo::Service::Model::Response
