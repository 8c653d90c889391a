/*
 * Fills the marathon's card from its summary and its status. Init stores the summary, hands the
 * tap action to the unlockable feature card, and lets Setup pick the texts and visible parts for
 * the status. The score, clock, entry sound and notification are then set the same way for every
 * status.
 */
#include "quillo/controller/events_hall/marathon_card_controller.h"

#include "base/field_table.h"
#include "quillo/controller/game_mode/unlockable_feature_card_controller.h"
#include "quillo/controller/timer/remaining_time_controller.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/events_hall/events_hall_card_views.h"
#include "quillo/view/widgets/show_in_sequence_view.h"

namespace Velkor::Quillo::Controller {

using Domain::MarathonResumoStatus;
using Service::TextKey;

FIELD_TABLE(MarathonCardController, (Component), MarathonCardView_, TittleText_, BodyText_, Score_, ShowInSequenceView_,
            RemainingTimeController_, NotificationController_, UnlockableFeatureCardController_);

Handle<MarathonCardController> MarathonCardController::Init(const Ref<Domain::MarathonResumo>& marathonResumo,
                                                            Action<> enterMarathon, Action<> refreshScreen, int index,
                                                            const Handle<Engine::IAudioManager>& audioManager,
                                                            const Ref<Domain::Feature>& marathonFeature,
                                                            const Ref<Domain::PlayerLocal>& playerLocal) {
    // Setup reads the status from this field, so it must be stored first; calling Setup before
    // Init would find no summary.
    MarathonResumo_ = marathonResumo;
    UnlockableFeatureCardController_->Init(playerLocal, audioManager, marathonFeature, index, std::move(enterMarathon));
    Setup();
    // The card is switched on only after Setup, so it comes up with its texts already in place.
    SetActive(true);
    // The number is set for every status, though only the playable setup asks the view to show it.
    Score_->SetNumber(marathonResumo->Pontuacao);
    // At zero or less there is nothing to count down: the clock is switched off and refreshScreen
    // is dropped. This runs after Setup, so a playable marathon with no time left still loses its
    // clock.
    if (const TimeSpan remaining = marathonResumo->TempoRestante(); remaining > TimeSpan::Zero()) {
        RemainingTimeController_->Init(remaining, /*usesPrefix=*/false, std::move(refreshScreen));
    } else {
        RemainingTimeController_->SetActive(false);
    }
    ShowInSequenceView_->Setup(index, Bind(this, [audioManager] { audioManager->PlayNextCardEntrySfx(); }));
    const bool unlocked = marathonFeature->IsUnlocked(playerLocal);
    // The count is only ever 1 or 0, and a locked marathon gets 0 whatever its summary says.
    NotificationController_->Setup(unlocked && marathonResumo->ShouldShowNotification ? 1 : 0);
    return this;
}

void MarathonCardController::Setup() {
    switch (MarathonResumo_->Status) {
        case MarathonResumoStatus::NovoEvento:
            return SetupNovoEvento();
        case MarathonResumoStatus::Jogavel:
            return SetupMarathonJogavel();
        case MarathonResumoStatus::Resultado:
            return SetupResultado();
        default:
            return;
    }
}

void MarathonCardController::SetupNovoEvento() {
    // The flags tell the three states apart: the clock shows for a new or playable event, the
    // score only for a playable one, the prize only for a result, and isNew is set for a new event
    // and a result.
    MarathonCardView_->Setup(/*showScore=*/false, /*showClock=*/true, /*showPrize=*/false, /*isNew=*/true);
    TittleText_->SetTextKey(TextKey::marathon_card_new_event_title);
    BodyText_->SetTextKey(TextKey::marathon_card_new_event_body);
}

void MarathonCardController::SetupMarathonJogavel() {
    MarathonCardView_->Setup(/*showScore=*/true, /*showClock=*/true, /*showPrize=*/false, /*isNew=*/false);
    TittleText_->SetTextKey(TextKey::marathon_card_play_again_title);
    BodyText_->SetTextKey(TextKey::marathon_card_play_again_body);
}

void MarathonCardController::SetupResultado() {
    MarathonCardView_->Setup(/*showScore=*/false, /*showClock=*/false, /*showPrize=*/true, /*isNew=*/true);
    TittleText_->SetTextKey(TextKey::marathon_card_collect_prize_title);
    BodyText_->SetTextKey(TextKey::marathon_card_collect_prize_body);
}

}  // namespace Velkor::Quillo::Controller
