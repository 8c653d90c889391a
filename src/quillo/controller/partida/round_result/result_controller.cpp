/*
 * Fills the scoreboard of a round and plays its animations in steps that the caller chains through
 * callbacks or by awaiting. ResultController::Init comes first, as it sets the texts, the profiles
 * and both rare tags, which start at 0. The two rare counts run separately and meet in
 * OnRareCounted, while ShowWinLose turns the view's callback into a task. The profile panel is
 * filled on its own, from the opponent's public data.
 */
#include "quillo/controller/partida/round_result/result_controller.h"

#include "base/field_table.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_profile.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/round_result/score_view.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;

FIELD_TABLE(ResultController, (Component), ResultView_, PlayerProfileController_, OpponentProfileController_,
            StatusText_, LetterText_, OpponentInfoButton_, PlayerRareNumberedTagController_,
            OpponentRareNumberedTagController_);
FIELD_TABLE(ProfileInfoModalController, (Component), PlayerProfileController_, PlayerName_, CloseButton_,
            ReportFriendButton_, ProfilleButton_);

namespace {

// One tag for the player and one for the opponent.
constexpr int RareTagCount = 2;

}  // namespace

Handle<ResultController> ResultController::Init(const Ref<Domain::Partida>& partida,
                                                const Handle<Engine::IAudioManager>& audioManager,
                                                const Ref<Service::IImageFetcherService>& imageFetcherService,
                                                Action<> openProfileModalAction, bool onboarding) {
    // Null without an opponent and also during onboarding, even if the match has one. The
    // opponent's profile is then set up from null, and the info button below stays hidden.
    const auto opponent = partida->Oponente && !onboarding ? partida->Oponente->PlayerPublico : nullptr;
    StatusText_->SetTextKey(partida->RodadaResultado->JogadorGanhou() ? TextKey::results_you_win
                                                                      : TextKey::results_you_lose);
    LetterText_->SetText(partida->RodadaResultado->Letra);
    PlayerProfileController_->Init(partida->Player->PlayerPublico, imageFetcherService, /*hideNameIfMissing=*/true,
                                   /*showCreatorBadge=*/false);
    OpponentProfileController_->Init(opponent, imageFetcherService, /*hideNameIfMissing=*/true,
                                     /*showCreatorBadge=*/false);
    // A ladder match hides the button even when the opponent is known.
    OpponentInfoButton_->SetActive(opponent && !partida.Is<Domain::PartidaLadder>());
    OpponentInfoButton_->Init(std::move(openProfileModalAction), audioManager);
    PlayerRareNumberedTagController_->SetupRare(0, audioManager);
    OpponentRareNumberedTagController_->SetupRare(0, audioManager);
    return this;
}

// Only the view's entrance reports to onComplete; the tags appear alongside it and are not waited
// for.
void ResultController::Show(Action<> onComplete) {
    ResultView_->Show(std::move(onComplete));
    PlayerRareNumberedTagController_->Show(nullptr);
    OpponentRareNumberedTagController_->Show(nullptr);
}

void ResultController::AddToPlayerScore(const AnyObject& fromTarget, float score, Action<> onComplete) {
    ResultView_->AddPointsToPlayer(score, fromTarget, std::move(onComplete));
}

void ResultController::AddToOpponentScore(const AnyObject& fromTarget, float score) {
    ResultView_->AddPointsToOpponent(score, fromTarget);
}

void ResultController::ShowPlayerRare(int amount, Action<> onComplete) {
    // Stored before the tag starts, so it is in place even if the count ends at once. The
    // opponent's call may come first: its tag alone brings the count to 1, which does not run the
    // action.
    OnRareAnimComplete_ = std::move(onComplete);
    PlayerRareNumberedTagController_->UpdateRare(amount, Bind(this, &ResultController::OnRareCounted));
}

void ResultController::ShowOpponentRare(int amount) {
    OpponentRareNumberedTagController_->UpdateRare(amount, Bind(this, &ResultController::OnRareCounted));
}

void ResultController::OnRareCounted() {
    // Whichever tag ends first makes the count 1 and nothing happens; the other makes it 2 and
    // runs the stored action. The count is not set back here, so it serves one pair of calls.
    if (++RareAnimAmount_ == RareTagCount) OnRareAnimComplete_();
}

// The match is taken by value so that the coroutine holds its own Ref, whatever the caller does
// with its copy in the meantime.
Task<bool> ResultController::ShowWinLose(Ref<Domain::Partida> partida) {
    const auto& resultado = *partida->RodadaResultado;
    if (!resultado.Finalizada()) co_return false;
    const TaskCompletionSource<> shown;
    // JogadorGanhou can only answer yes or no, so a draw has to be picked out first or it would be
    // shown as a win or a loss.
    if (resultado.Empatou()) {
        ResultView_->ShowDraw(shown.Completer());
    } else {
        ResultView_->ShowWinLose(resultado.JogadorGanhou(), shown.Completer());
    }
    // Resumes once the view has called the completer, so true also tells the caller that the
    // animation has ended.
    co_await shown.GetTask();
    co_return true;
}

Handle<ProfileInfoModalController> ProfileInfoModalController::Init(
    const Ref<Domain::PlayerPublico>& oponente, Action<> openProfileScene, Action<> openReportScene,
    const Handle<Engine::IAudioManager>& audioManager, const Ref<Service::IImageFetcherService>& imageFetcherService,
    bool onboarding) {
    // Returns before the opponent's profile is read below, which a null opponent could not
    // provide. The buttons are then left without actions, so the panel should not be opened in
    // this state.
    if (!oponente || onboarding) return this;
    PlayerProfileController_->Init(oponente, imageFetcherService, /*hideNameIfMissing=*/true,
                                   /*showCreatorBadge=*/false);
    PlayerName_->SetText(oponente->Profile->Username);
    // Closing is handled by the panel itself; the other two buttons run the caller's actions and
    // do not close it from here.
    CloseButton_->Init(Bind(this, &ProfileInfoModalController::Close), audioManager);
    ReportFriendButton_->Init(std::move(openReportScene), audioManager);
    ProfilleButton_->Init(std::move(openProfileScene), audioManager);
    return this;
}

}  // namespace Velkor::Quillo::Controller
