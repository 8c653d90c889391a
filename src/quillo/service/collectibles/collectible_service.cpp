/*
 * Fetches, unlocks and equips collectibles on the server and keeps the latest list in memory. A
 * server answer becomes the current list in Receive, which also restarts the list's lifetime and
 * marks the new items. Unlocking and equipping additionally refresh the player and tell listeners
 * what is equipped. Which items count as new is kept apart from the server's list, as local
 * records that SaveNewCollectible writes and RemoveCollectible deletes.
 */
#include "quillo/service/collectibles/collectible_service.h"

#include "base/lists.h"
#include "quillo/domain/ads/repeatable_ad_count.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/collectibles/collectible_list.h"
#include "quillo/domain/collectibles/collectible_save.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/datamapper/repositories.h"
#include "quillo/service/player/player_answer.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

namespace {

// A list nine minutes old is reused; at ten minutes it is fetched again. Unlocking or equipping
// restarts the count, since their answers bring a whole list.
constexpr TimeSpan ListLifetime = TimeSpan::FromMinutes(10);
constexpr int PreviewScore = 3;

HttpData FieldsOf(const Collectible& collectible) {
    return HttpData().AddField("id", collectible.Id).AddField("identificador", collectible.Identificador);
}

}  // namespace

CollectibleService::CollectibleService(const ServiceUtils& serviceUtils, std::vector<std::string> localThemeIds,
                                       std::vector<std::string> localTimerIds, std::vector<std::string> localFrameIds)
    : GameService(serviceUtils),
      LocalThemeIds_(std::move(localThemeIds)),
      LocalTimerIds_(std::move(localTimerIds)),
      LocalFrameIds_(std::move(localFrameIds)) {}

CollectibleService::ListTask CollectibleService::GetCollectiblesList() {
    if (Collectibles_ && DateTime::Now() - LastCollectiblesUpdate_ < ListLifetime) {
        co_return {New<CollectibleResponse>(Collectibles_), Success(EndPoints::Collectible_List)};
    }
    const auto answer = co_await Post<Response::CollectibleList>(EndPoints::Collectible_List, LocalPlayer()->Id);
    // On failure the old list and its time stay as they were, so the next call asks the server
    // again.
    if (const auto received = Receive(answer); !received.Ok) co_return received;
    co_return {New<CollectibleResponse>(Collectibles_), answer};
}

// The collectible is taken by value because the coroutine still reads it after the wait, when a
// caller's reference might be gone.
CollectibleService::ListTask CollectibleService::UnlockCollectible(Ref<Collectible> collectible) {
    const auto answer =
        co_await ApiCaller->Call<Response::CollectibleList>(EndPoints::Collectible_Unlock, FieldsOf(*collectible));
    // The player's part of the answer is converted before the list is stored, so if it fails
    // neither the list nor the player has been changed.
    const auto refresh =
        ConvertForPlayer(LocalPlayer(), answer, [](const auto& list) { return list.GetPlayerRefresh(); });
    if (!refresh.Ok) co_return refresh;
    if (const auto received = Receive(answer); !received.Ok) co_return received;
    // Listeners are told before the player is refreshed, so a handler must not count on the
    // refreshed player here; EquipCollectible does it the other way round.
    AnnounceEquipped(collectible->Tipo);
    ApplyRefresh(refresh.Data);
    co_return {New<CollectibleResponse>(Collectibles_), answer};
}

CollectibleService::ListTask CollectibleService::EquipCollectible(Ref<Collectible> collectible) {
    const auto answer = co_await ApiCaller->Call<Response::CollectibleList>(
        EndPoints::Collectible_Equip, FieldsOf(*collectible).AddField("tipo", collectible->Tipo));
    const auto refresh =
        ConvertForPlayer(LocalPlayer(), answer, [](const auto& list) { return list.GetPlayerRefresh(); });
    if (!refresh.Ok) co_return refresh;
    if (const auto received = Receive(answer); !received.Ok) co_return received;
    ApplyRefresh(refresh.Data);
    AnnounceEquipped(collectible->Tipo);
    co_return {New<CollectibleResponse>(Collectibles_), answer};
}

Ref<PartidaPlayer> CollectibleService::MakePartidaPlayerForCollectible(const Ref<PlayerLocal>& playerLocal) const {
    return New<PartidaPlayer>(playerLocal, PreviewScore);
}

// Without a record the item was not marked as new, so nothing is deleted and listeners are not
// called.
void CollectibleService::RemoveCollectible(const Ref<BaseCollectible>& collectible) {
    const auto record = CollectiblesRepository(DatabaseManager->CreateSession()).Get(*collectible);
    if (!record) return;
    RemoveDocument(record);
    CollectibleInteracted.Invoke();
}

// Flags other than RecemDesbloqueado leave no record and raise no event.
void CollectibleService::SaveNewCollectible(const Ref<BaseCollectible>& collectible, CollectibleFlag flag) {
    if (flag != CollectibleFlag::RecemDesbloqueado) return;
    SaveDocument(New<CollectibleSave>(collectible->Identificador, collectible->Tipo));
    CollectibleInteracted.Invoke();
}

// Counts the local records, not the items in the list, so an unlocked item stays in the count
// until RemoveCollectible is called for it.
int CollectibleService::GetNewUnlockedCollectiblesCount() const {
    return Lists::Count(CollectiblesRepository(DatabaseManager->CreateSession()).ListAll());
}

int CollectibleService::GetNewUnlockedCollectiblesCountByType(CollectibleType type) const {
    const auto records = CollectiblesRepository(DatabaseManager->CreateSession()).ListAll();
    return Lists::CountIf(records, [&](const auto& record) { return record->Type == type; });
}

// The list must be stored before MarkNewItems runs, which reads it from Collectibles_. A failed
// conversion returns before any of this state is touched.
ServiceResponse<> CollectibleService::Receive(const ApiResponse<Response::CollectibleList>& answer) {
    const auto collectibles = answer.Convert([this](const Response::CollectibleList& list) {
        return list.ToDomain(LocalThemeIds_, LocalTimerIds_, LocalFrameIds_);
    });
    if (!collectibles.Ok) return collectibles;
    Collectibles_ = collectibles.Data;
    LastCollectiblesUpdate_ = DateTime::Now();
    MarkNewItems();
    return collectibles;
}

void CollectibleService::MarkNewItems() const {
    const auto session = DatabaseManager->CreateSession();
    const auto records = CollectiblesRepository(session).ListAll();
    for (const auto type : {CollectibleType::Frame, CollectibleType::Theme, CollectibleType::Timer}) {
        for (const auto& item : Collectibles_->OfType(type)) {
            // Records are matched by Identificador alone, and the type in the list then overwrites
            // the stored one, which keeps the count by type in step with the server. A record
            // whose item is not in the list is left as it is.
            const auto record = Lists::FirstOrDefault(
                records, [&](const auto& each) { return each->Identificador == item->Identificador; });
            if (!record) continue;
            record->SetType(item->Tipo);
            session->Save(record);
            item->UpdateCollectible(/*isNew=*/true);
        }
    }
    // Completed once after the loop, so that all the updated records belong to one session.
    session->Complete();
}

// Needs a stored list; both callers get here only after Receive has succeeded. With no listeners
// the lookup is skipped.
void CollectibleService::AnnounceEquipped(CollectibleType type) const {
    if (CollectibleListUpdated.IsEmpty()) return;
    CollectibleListUpdated.Invoke(Collectibles_->GetEquippedCollectibleFromType(type), Collectibles_);
}

}  // namespace Velkor::Quillo::Service
