/*
 * Answers questions about a catalogue kept as three separate lists. The counts run one predicate
 * over all three, while lookups by kind first pick the list and then search it.
 */
#include "quillo/domain/collectibles/collectible_list.h"

#include "base/lists.h"

namespace Velkor::Quillo::Domain {

namespace {

// A new kind of item needs its list added here and in OfType, or the counts will miss it.
template <class Predicate>
int CountOverAllKinds(const CollectibleList& list, Predicate matches) {
    return Lists::CountIf(list.Themes, matches) + Lists::CountIf(list.Timers, matches) +
           Lists::CountIf(list.Frames, matches);
}

}  // namespace

int CollectibleList::QuantidadeColecionaveisDisponiveis() const {
    return CountOverAllKinds(*this, [](const Ref<Collectible>& item) {
        return item->Status == CollectibleStatus::Disponivel || item->Status == CollectibleStatus::Equipado;
    });
}

int CollectibleList::QuantidadeColecionaveisComprados() const {
    return CountOverAllKinds(*this, &Collectible::Comprou);
}

// Hands back the member itself, not a copy, so the reference must not outlive this list.
const std::vector<Ref<Collectible>>& CollectibleList::OfType(CollectibleType type) const {
    switch (type) {
        case CollectibleType::Theme:
            return Themes;
        case CollectibleType::Timer:
            return Timers;
        case CollectibleType::Frame:
            return Frames;
        default:
            throw InvalidOperationError();
    }
}

Ref<Collectible> CollectibleList::GetEquippedCollectibleFromType(CollectibleType type) const {
    return Lists::First(OfType(type), [](const auto& item) { return item->Status == CollectibleStatus::Equipado; });
}

// Starts with an empty catalogue, so the Ref is never null after either constructor.
CollectibleResponse::CollectibleResponse() : CollectibleList(New<ICollectibleList>()) {}

CollectibleResponse::CollectibleResponse(Ref<ICollectibleList> collectibleList)
    : CollectibleList(NotNull(std::move(collectibleList), "collectibleList")) {}

}  // namespace Velkor::Quillo::Domain
