/*
 * Builds the track of one challenger: a background, a numbered stamp and a prize balloon for each
 * round, with a bar along them. Init must come first, as it fills the two lists that the other
 * methods index by a round's position in the step. SetFill then marks the current stamp and sets
 * the bar, CheckBagItem readies the balloon of the round just won, and StartNextStepAnimation
 * plays the win. The completion callback is handed over when the animation starts, so it has to be
 * set before that.
 */
#include "quillo/controller/ladder/challenger_progression_controller.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/controller/ladder/ladder_extensions.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/premio/premiacao.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using PrizeType = View::LadderProgressionBalloonView::PrizeType;

FIELD_TABLE(ProgressionItemController, (Component), ItemText_, StepComplete_);

void ProgressionItemController::Init(const RodadaLadder& rodadaLadder, bool coletado) {
    ItemText_->SetNumber(rodadaLadder.Numero);
    StepComplete_->ShowStepCompleted(coletado);
}

void ProgressionItemController::Collect() {
    StepComplete_->AnimateCollected();
}

void ProgressionItemController::SelectedState() {
    StepComplete_->Selected();
}

FIELD_TABLE(RewardItemController, (Component), PrizeText_, View_, Button_);

void RewardItemController::Init(const Handle<Engine::IAudioManager>& audioManager, const Ref<Premiacao>& premiacao,
                                bool coletado, RodadaType rodadaTipo, OpenChestAction onClickAction) {
    // Stored ahead of the early returns, because IsChest reads it below and again later, when
    // CheckBagItem asks about this balloon.
    RodadaTipo_ = rodadaTipo;
    if (!premiacao->PossuiRecompensa()) return View_->Setup(PrizeType::Unknown, coletado);
    if (rodadaTipo == RodadaType::RodadaNormal) return ShowCurrency(*premiacao, coletado);
    if (!IsChest()) return;

    const bool golden = rodadaTipo == RodadaType::RodadaFinalLadder;
    View_->Setup(golden ? PrizeType::UltimateChest : PrizeType::Chest, coletado);
    // The flag that picks the picture also goes to the action, so the modal opens the same kind of
    // chest as the balloon shows. The prize is captured by copy and lives as long as the handler.
    Button_->Init(Bind(this, [=] { onClickAction(premiacao, /*showMysteryCollectibles=*/false, golden); }),
                  audioManager);
}

void RewardItemController::ShowCurrency(const Premiacao& premiacao, bool coletado) {
    Button_->SetInteractable(false);
    // A balloon has room for one prize, so only the first of the list is shown. With an empty list
    // the number is left alone and the picture is Unknown.
    const Ref<Premio> premio = premiacao.PossuiPremios() ? premiacao.Premios.front() : nullptr;
    if (premio) PrizeText_->SetNumber(premio->Quantidade);
    View_->Setup(premio ? LadderExtensions::ToViewPrize(premio->Tipo) : PrizeType::Unknown, coletado);
}

void RewardItemController::SetBagItemActive() {
    View_->SetBagItemActive();
}

bool RewardItemController::IsChest() const {
    return RodadaTipo_ == RodadaType::RodadaFinalChallenger || RodadaTipo_ == RodadaType::RodadaFinalLadder;
}

FIELD_TABLE(ChallengerProgressionController, (Component), ProgressionHolder_, PrizesHolder_, StepBackgroundHolder_,
            StampTemplate_, StampBackgroundTemplate_, BalloonTemplate_, ProgressionBarView_);

void ChallengerProgressionController::Init(const Ref<Ladder>& ladder, const Ref<Step>& step,
                                           bool prepareForNextAnimation, const OpenChestAction& openLadderPrizeModal,
                                           const Handle<Engine::IAudioManager>& audioManager) {
    Ladder_ = ladder;
    Step_ = step;
    InstantiateItens(prepareForNextAnimation, openLadderPrizeModal, audioManager);
    // The last step is recognised by identity with the ladder's final entry, so the ladder must
    // hold at least one step.
    ProgressionBarView_->Setup(Lists::Count(step->Rodadas), /*isLastStep=*/step == ladder->Steps.back());
}

void ChallengerProgressionController::InstantiateItens(bool prepareForNextAnimation,
                                                       const OpenChestAction& openLadderPrizeModal,
                                                       const Handle<Engine::IAudioManager>& audioManager) {
    // This round is drawn as uncollected even if it is finished. Say rounds 1 and 2 are finished,
    // 2 was won last and 3 is current: prepared for the animation only 1 is collected, leaving 2
    // for Collect to animate; otherwise both 1 and 2 are.
    const auto pending = prepareForNextAnimation ? Ladder_->RodadaAnterior : Ladder_->RodadaAtual;
    for (const auto& rodada : Step_->Rodadas) {
        const bool coletado = rodada->State == LadderRodadaStatus::Finalizado && rodada != pending;
        Instantiate(StampBackgroundTemplate_, StepBackgroundHolder_)->Init();

        const auto stamp = Instantiate(StampTemplate_, ProgressionHolder_);
        stamp->Init(*rodada, coletado);
        ProgressionItemControllers_.push_back(stamp);

        const auto balloon = Instantiate(BalloonTemplate_, PrizesHolder_);
        balloon->Init(audioManager, rodada->Premiacao, coletado, rodada->Tipo, openLadderPrizeModal);
        RewardItemControllers_.push_back(balloon);
    }
}

void ChallengerProgressionController::SetFill(bool prepareForNextAnimation) {
    // A locked challenger gets no selected stamp, and the bar keeps what Setup gave it.
    if (Step_->Status == LadderStepStatus::Bloqueado) return;

    const bool underWay = Step_->Status != LadderStepStatus::Finalizado && Ladder_->RodadaAtual;
    // Numero counts from 1. In a step of 5 with round 3 current, the stamp at index 2 is selected
    // and the bar is filled to 2, the rounds already played. A finished step gives 5: the stamp at
    // index 4, and a full bar.
    const int number = underWay ? Ladder_->RodadaAtual->Numero : Lists::Count(Step_->Rodadas);
    Lists::At(ProgressionItemControllers_, number - 1)->SelectedState();
    ProgressionBarView_->SetFillBar(underWay ? number - 1 : number, prepareForNextAnimation);
}

bool ChallengerProgressionController::CheckBagItem() {
    const int index = WonRoundIndex();
    // The index test has to come first: a RodadaAnterior that is null is found in no step, so it
    // is not dereferenced here.
    if (index < 0 || !Ladder_->RodadaAnterior->Premiacao->PossuiRecompensa()) return false;

    const auto& balloon = Lists::At(RewardItemControllers_, index);
    balloon->SetBagItemActive();
    return balloon->IsChest();
}

void ChallengerProgressionController::StartNextStepAnimation() {
    ProgressionBarView_->StartNextStepAnimation(OnNextStepAnimationComplete_);
    // The track of the next challenger is started through this method too. The won round is not
    // among its rounds, so its bar moves but no stamp is collected.
    if (const int index = WonRoundIndex(); index >= 0) Lists::At(ProgressionItemControllers_, index)->Collect();
}

int ChallengerProgressionController::WonRoundIndex() const {
    return Lists::IndexOf(Step_->Rodadas, Ladder_->RodadaAnterior);
}

}  // namespace Velkor::Quillo::Controller
