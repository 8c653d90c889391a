/*
 * Declares a service whose questions and updates share one document, which LoadLocalData fetches
 * or creates and the updating methods write back.
 */
#pragma once

#include "quillo/service/game_service.h"
#include "quillo/service/home/i_screen_status_service.h"

namespace Velkor::Quillo::Domain {
class ScreenStatus;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Keeps the screen status in the store.
class ScreenStatusService : public GameService, public virtual IScreenStatusService {
public:
    using GameService::GameService;

    void LoadLocalData() override;
    bool IsFirstTime(Domain::SceneType sceneType) const override;
    void SetSeen(Domain::SceneType sceneType) override;
    void SaveHomeCardStatus(Domain::GameMode cardType, const Guid& ladderId) override;
    Ref<Domain::HomeCardStatus> CurrentHomeCardStatus() const override;

private:
    // Unset until LoadLocalData has run. The other methods use it without a check, so that call
    // must come first.
    Ref<Domain::ScreenStatus> ScreenStatus_;
};

}  // namespace Velkor::Quillo::Service
