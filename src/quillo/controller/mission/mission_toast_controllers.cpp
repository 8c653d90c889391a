/*
 * Turns a mission summary into toasts for the daily and weekly missions that have progress to
 * tell. The holder's Init decides whether there is anything to show and fills the toast container
 * from a template. ShowMissionToasts then plays what Init prepared, so before Init it does
 * nothing.
 */
#include "quillo/controller/mission/mission_toast_controllers.h"

#include "base/field_table.h"
#include "quillo/domain/mission/mission_resumo.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/home/home_mission_views.h"
#include "quillo/view/mission/mission_views.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;

FIELD_TABLE(MissionToastController, (Component), MissionToastView_, MissionTitleText_, ProgressText_, TotalText_,
            ButtonController_, CloseButton_);

void MissionToastController::Init(const Ref<MissionProgresso>& progresso,
                                  const Handle<Engine::IAudioManager>& audioManager, Action<> openMissions) {
    MissionTitleText_->SetText(progresso->Titulo);
    ProgressText_->SetNumber(progresso->Progresso);
    TotalText_->SetNumber(progresso->Total);
    progresso->Update(nullptr);
    // Progress 3 of 4 gives 0.75; a total of zero gives 0 instead of a division by zero.
    const float share =
        progresso->Total > 0 ? static_cast<float>(progresso->Progresso) / static_cast<float>(progresso->Total) : 0;
    MissionToastView_->Setup(share);
    ButtonController_->Init(std::move(openMissions), audioManager);
    CloseButton_->Init(Bind(MissionToastView_, &View::MissionToastView::Hide), audioManager);
}

FIELD_TABLE(MissionsToastsHolder, (Component), ToastTemplate_, HolderView_, Toasts_);

void MissionsToastsHolder::Init(const Ref<MissionResumo>& missionResumo, Action<> openMissions,
                                const Handle<Engine::IAudioManager>& audioManager) {
    AudioManager_ = audioManager;
    // A null summary counts as no progress, and the flag left false also keeps ShowMissionToasts
    // silent.
    HasProgress_ = missionResumo && missionResumo->HasUpdate;
    if (!HasProgress_) return;
    for (const auto& period : {missionResumo->Diaria, missionResumo->Semanal}) {
        // Either period may be missing from the summary; the other still gets its toasts.
        if (period) AddToasts(period->Missions, openMissions);
    }
}

void MissionsToastsHolder::AddToasts(const std::vector<Ref<MissionProgresso>>& entries, const Action<>& openMissions) {
    for (const Ref<MissionProgresso>& entry : entries) {
        // Init takes the action by value, so each toast gets its own copy of the shared one.
        if (entry->HasProgress) Instantiate(ToastTemplate_, Toasts_)->Init(entry, AudioManager_, openMissions);
    }
}

void MissionsToastsHolder::ShowMissionToasts() {
    if (HasProgress_) HolderView_->ShowToasts();
}

}  // namespace Velkor::Quillo::Controller
