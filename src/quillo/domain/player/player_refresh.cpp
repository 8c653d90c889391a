/*
 * Turns a refresh into a new logged-in player, which shares the refresh's parts.
 */
#include "quillo/domain/player/player_refresh.h"

#include "quillo/domain/player/auth_data.h"
#include "quillo/domain/player/player_local.h"

namespace Velkor::Quillo::Domain {

Ref<PlayerLocal> PlayerRefresh::ToPlayerLocal(const Ref<AuthData>& authData, bool primeiraVezOnline) const {
    // A partial refresh can update an existing player, but a new one has no earlier parts to keep.
    if (!Profile || !Level || !Collectibles || !Liga || !Bank) {
        throw InvalidOperationError("Todas as propriedades precisam ser válidas para criarum player local");
    }
    return New<PlayerLocal>(Id, Profile, Level, Liga, Stats, Collectibles, Bank, New<AccountInfo>(authData),
                            primeiraVezOnline);
}

}  // namespace Velkor::Quillo::Domain
