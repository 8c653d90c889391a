#pragma once

#include "quillo/service/service_types.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {
enum class SceneAnalyticsIdentifier : int;
enum class TipoPartidaAnalyticsIdentifier : int;
class Despesa;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// A mode whose matches start through the countdown screen.
class ICountdownGameService : public virtual IService {
public:
    /// On success the service holds the new match as its current one. `despesa` paid for the entry, and may be null.
    virtual Task<ServiceResponse<>> GetPartida(Ref<Tamsel::Pellum::ILanguage> language, Ref<Domain::Despesa> despesa,
                                               Domain::SceneAnalyticsIdentifier origin,
                                               Domain::TipoPartidaAnalyticsIdentifier tipoPartida) = 0;
};

}  // namespace Velkor::Quillo::Service
