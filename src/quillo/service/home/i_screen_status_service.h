#pragma once

#include "base/guid.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
enum class GameMode : int;
enum class SceneType : int;
class HomeCardStatus;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Remembers which screens have introduced themselves, and which game-mode card the home showed last.
class IScreenStatusService : public virtual IService, public virtual IBootable {
public:
    /// A boot step that needs the local player.
    virtual void LoadLocalData() = 0;
    virtual bool IsFirstTime(Domain::SceneType sceneType) const = 0;
    virtual void SetSeen(Domain::SceneType sceneType) = 0;
    virtual void SaveHomeCardStatus(Domain::GameMode cardType, const Guid& ladderId) = 0;
    virtual Ref<Domain::HomeCardStatus> CurrentHomeCardStatus() const = 0;
};

}  // namespace Velkor::Quillo::Service
