/*
 * Holds one ScreenStatus document for the local player and saves it after each change.
 * LoadLocalData has to run first, since the other methods work on the document that it loads.
 */
#include "quillo/service/home/screen_status_service.h"

#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/home/screen_status.h"
#include "quillo/domain/player/player_local.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

void ScreenStatusService::LoadLocalData() {
    ScreenStatus_ = LoadOrCreateDocument<ScreenStatus>(LocalPlayer());
}

bool ScreenStatusService::IsFirstTime(SceneType sceneType) const {
    return ScreenStatus_->IsFirstTime(sceneType);
}

void ScreenStatusService::SetSeen(SceneType sceneType) {
    ScreenStatus_->SetSeen(sceneType);
    SaveDocument(ScreenStatus_);
}

void ScreenStatusService::SaveHomeCardStatus(GameMode cardType, const Guid& ladderId) {
    CurrentHomeCardStatus()->SetHomeCardType(cardType);
    // Both fields are set before the single save, so the stored card type and ladder id belong
    // together.
    CurrentHomeCardStatus()->SetLadderId(ladderId);
    SaveDocument(ScreenStatus_);
}

Ref<HomeCardStatus> ScreenStatusService::CurrentHomeCardStatus() const {
    return ScreenStatus_->HomeCardStatus;
}

}  // namespace Velkor::Quillo::Service
