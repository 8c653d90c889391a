#pragma once

#include "base/date_time.h"
#include "quillo/service/collectibles/i_collectible_service.h"
#include "quillo/service/game_service.h"
#include "quillo/service/model/collectibles/collectible_list.h"

namespace Velkor::Quillo::Service {

/// Holds the catalogue of collectibles, and keeps the records of the new ones in the store.
class CollectibleService : public GameService, public virtual ICollectibleService {
public:
    /// The identifiers are those of the skins that the app holds; items without one are never listed.
    CollectibleService(const ServiceUtils& serviceUtils, std::vector<std::string> localThemeIds,
                       std::vector<std::string> localTimerIds, std::vector<std::string> localFrameIds);

    ListTask GetCollectiblesList() override;
    ListTask UnlockCollectible(Ref<Domain::Collectible> collectible) override;
    ListTask EquipCollectible(Ref<Domain::Collectible> collectible) override;
    Ref<Domain::PartidaPlayer> MakePartidaPlayerForCollectible(
        const Ref<Domain::PlayerLocal>& playerLocal) const override;
    void RemoveCollectible(const Ref<Domain::BaseCollectible>& collectible) override;
    void SaveNewCollectible(const Ref<Domain::BaseCollectible>& collectible, Domain::CollectibleFlag flag) override;
    int GetNewUnlockedCollectiblesCount() const override;
    int GetNewUnlockedCollectiblesCountByType(Domain::CollectibleType type) const override;

private:
    /// Takes the list that the answer brings; fails when it cannot be taken.
    ServiceResponse<> Receive(const ApiResponse<Model::Response::CollectibleList>& answer);
    void MarkNewItems() const;
    void AnnounceEquipped(Domain::CollectibleType type) const;

    Ref<Domain::CollectibleList> Collectibles_;
    DateTime LastCollectiblesUpdate_;
    const std::vector<std::string> LocalThemeIds_;
    const std::vector<std::string> LocalTimerIds_;
    const std::vector<std::string> LocalFrameIds_;
};

}  // namespace Velkor::Quillo::Service
