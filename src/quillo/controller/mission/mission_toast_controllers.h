#pragma once

#include "engine/scene/component.h"
#include "quillo/controller/mission/i_missions_content.h"

namespace Velkor::Quillo::Domain {
class MissionProgresso;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class MissionToastView;
class MissionsToastsHolderView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

/// Tells how far one mission came in the last match, and leads to the missions.
class MissionToastController : public Component {
    REFLECTED(MissionToastController);

public:
    /// Counts the rise of progress as told, so that it makes no second toast.
    void Init(const Ref<Domain::MissionProgresso>& progresso, const Handle<Engine::IAudioManager>& audioManager,
              Action<> openMissions);

private:
    Handle<View::MissionToastView> MissionToastView_;
    Handle<Engine::TextController> MissionTitleText_;
    Handle<Engine::TextController> ProgressText_;
    Handle<Engine::TextController> TotalText_;
    Handle<Engine::ButtonController> ButtonController_;
    Handle<Engine::ButtonController> CloseButton_;
};

/// A toast for each mission whose progress rose since the home last showed.
class MissionsToastsHolder : public Component, public IMissionToasts {
    REFLECTED(MissionsToastsHolder);

public:
    void Init(const Ref<Domain::MissionResumo>& missionResumo, Action<> openMissions,
              const Handle<Engine::IAudioManager>& audioManager) override;
    void ShowMissionToasts() override;

    bool HasProgress() const { return HasProgress_; }

private:
    void AddToasts(const std::vector<Ref<Domain::MissionProgresso>>& entries, const Action<>& openMissions);

    Handle<MissionToastController> ToastTemplate_;
    Handle<View::MissionsToastsHolderView> HolderView_;
    Handle<GameObject> Toasts_;

    Handle<Engine::IAudioManager> AudioManager_;
    bool HasProgress_ = false;
};

}  // namespace Velkor::Quillo::Controller
