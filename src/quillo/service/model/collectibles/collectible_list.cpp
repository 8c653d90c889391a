/*
 * Converts the catalogue of collectibles, keeping only the items whose identifier the caller lists
 * as local. The list conversion passes each kind through KeepLocal, which filters first and then
 * converts each remaining item with its unlock method.
 */
#include "quillo/service/model/collectibles/collectible_list.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

namespace {

// With items a, b and c and local ids b and c, only b and c are converted. An item left out is
// never converted, so a missing name on it does no harm. Empty localIds give an empty list.
std::vector<Ref<Domain::Collectible>> KeepLocal(const std::vector<Ref<Collectible>>& items,
                                                const std::vector<std::string>& localIds) {
    const auto isLocal = [&](const Ref<Collectible>& item) { return Lists::Contains(localIds, item->Identificador); };
    return Lists::Select(Lists::Where(items, isLocal), &Collectible::ToDomain);
}

}  // namespace

FIELD_TABLE(CollectibleUnlockMethod, (), UnlockType, Valor);
FIELD_TABLE(Collectible, (BaseCollectible), Status, UnlockMethod, Flags, Comprou);
FIELD_TABLE(CollectibleList, (PlayerMetaData), Themes, Timers, Frames);

// Valor stays optional, so an unlock method without a value is passed on as such.
Ref<Domain::CollectibleUnlockMethod> CollectibleUnlockMethod::ToDomain() const {
    return New<Domain::CollectibleUnlockMethod>(UnlockType, Valor);
}

Ref<Domain::Collectible> Collectible::ToDomain() const {
    return New<Domain::Collectible>(Id, Identificador, Required(Nome, "nome"), Tipo, Status, UnlockMethod->ToDomain(),
                                    Flags, Comprou);
}

// The three id lists have the same type, so swapping two of them would compile and filter by the
// wrong kind.
Ref<Domain::CollectibleList> CollectibleList::ToDomain(const std::vector<std::string>& localThemeIds,
                                                       const std::vector<std::string>& localTimerIds,
                                                       const std::vector<std::string>& localFrameIds) const {
    return New<Domain::CollectibleList>(KeepLocal(Required(Themes, "themes"), localThemeIds),
                                        KeepLocal(Required(Timers, "timers"), localTimerIds),
                                        KeepLocal(Required(Frames, "frames"), localFrameIds));
}

}  // namespace Velkor::Quillo::Service::Model::Response
