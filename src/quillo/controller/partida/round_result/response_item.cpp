/*
 * Fills the rows of a round's result and spaces out their animations and sounds.
 * ResponseItem::Init passes each side's answer to an AnswerBoxController and keeps the row index,
 * the audio manager and the report action, which the later Show calls and taps rely on, so it must
 * run first. The share classes put the same data on a poster without sounds, taps or staggered
 * delays.
 */
#include "quillo/controller/partida/round_result/response_item.h"

#include "base/field_table.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

using Domain::Resultado;
using Engine::SoundEffects;
using Pontuacao = View::ScorePointsView::Pontuacao;

FIELD_TABLE(AnswerBoxController, (Component), Button_, RespostaText_, AnswerBoxView_);
FIELD_TABLE(ResponseItem, (Component), CategoryName_, PlayerAnswer, OpponentAnswer, ResponseItemView_,
            SkinSetupController_);
FIELD_TABLE(AnswerBoxShareController, (Component), RespostaText_, AnswerBoxView_);
FIELD_TABLE(ResponseItemShare, (Component), CategoryName_, PlayerAnswer_, OpponentAnswer_, ResponseItemView_,
            SkinSetupController_);

namespace {

// The first two intervals are multiplied by the row index: row 3 enters after 0.3 s and shows its
// verdict 0.9 s after that is asked for. The rare interval is multiplied by the number of earlier
// rare answers instead, so rows without one leave no gap.
constexpr float EntranceIntervalSeconds = 0.1f;
constexpr float VerdictIntervalSeconds = 0.3f;
constexpr float RareIntervalSeconds = 0.4f;

// A missing answer becomes Unknown here, so cards can be set up from a null answer without a
// verdict to convert.
Pontuacao BadgeOf(const Ref<Domain::Resposta>& resposta) {
    return resposta ? ToScoreViewPontuacao(resposta->Resultado) : Pontuacao::Unknown;
}

}  // namespace

Pontuacao ToScoreViewPontuacao(Resultado resultado) {
    // The cast below carries the number over unchanged, so both enums must give the same verdict
    // the same value. This check covers Resultado only; a verdict added there needs its
    // counterpart in Pontuacao.
    if (!IsDefined(resultado)) throw ArgumentOutOfRangeError("resultado");
    return static_cast<Pontuacao>(resultado);
}

Handle<AnswerBoxController> AnswerBoxController::Init(const Ref<Domain::Resposta>& resposta,
                                                      Action<> onButtonClickAction,
                                                      const Handle<Engine::IAudioManager>& audioManager) {
    Resposta_ = resposta;
    // Set on both paths, because the button receives its action only when there is an answer. With
    // a null answer the action passed in is dropped.
    Button_->SetInteractable(resposta != nullptr);
    if (resposta) {
        RespostaText_->SetText(resposta->Texto());
        Button_->Init(std::move(onButtonClickAction), audioManager);
    } else {
        RespostaText_->SetTextKey(Service::TextKey::results_waiting);
    }
    AnswerBoxView_->Setup(BadgeOf(resposta));
    return this;
}

void AnswerBoxController::RevelaResposta(const std::string& text) {
    // A missing answer, or one already judged Certo or Raro, keeps its text. For the others only
    // the displayed text changes: Resposta_ stays as it was, so Holds goes on giving the original
    // verdict.
    if (!Resposta_ || Holds(Resultado::Certo) || Holds(Resultado::Raro)) return;
    RespostaText_->SetText(text);
    AnswerBoxView_->RevealAnswerSparkles();
}

Handle<ResponseItem> ResponseItem::Init(const Ref<Domain::CategoriaResposta>& categoriaResposta,
                                        const Ref<Domain::PlayerCollectible>& playerCollectible,
                                        const Ref<Domain::PlayerCollectible>& opponentCollectibles,
                                        ReportAction reportAnswerAction, int index,
                                        const Handle<Engine::IAudioManager>& audioManager) {
    CategoriaResposta = categoriaResposta;
    ReportAnswerAction_ = std::move(reportAnswerAction);
    AudioManager_ = audioManager;
    Index_ = index;
    CategoryName_->SetText(categoriaResposta->Nome);
    PlayerAnswer->Init(categoriaResposta->RespostaPlayer, Reporting(categoriaResposta->RespostaPlayer), audioManager);
    OpponentAnswer->Init(categoriaResposta->RespostaOponente, Reporting(categoriaResposta->RespostaOponente),
                         audioManager);
    SkinSetupController_->Setup(playerCollectible, opponentCollectibles);
    return this;
}

void ResponseItem::Show() {
    const float delay = EntranceIntervalSeconds * static_cast<float>(Index_);
    PlayerAnswer->Show(delay, Playing(SoundEffects::PontosChegandoScore));
    OpponentAnswer->Show(delay, Playing(SoundEffects::PontosChegandoScore));
    ResponseItemView_->Setup(delay);
}

int ResponseItem::ShowOpponentRaros(int raroSpIndex) {
    const auto& resposta = CategoriaResposta->RespostaOponente;
    // The opponent's answer may be null or have nothing in it. Either case counts as 0 and starts
    // no animation, so the caller's running index does not move.
    return resposta && resposta->PossuiResposta() ? ShowRaros(*OpponentAnswer, raroSpIndex) : 0;
}

void ResponseItem::ShowAnswer(AnswerBoxController& card, View::AnswerBoxView::OnVerdict onComplete) {
    card.ShowAnswer(std::move(onComplete), VerdictIntervalSeconds * static_cast<float>(Index_),
                    Playing(SoundEffects::PontosVoandoScore));
}

// The animation is requested whatever the verdict; Raro decides only the return value. A caller
// adds the results up to get the next index: rows that return 1, 0 and 1 are called with 0, 1 and
// 1, and the next one gets 2, which is a delay of 0.8 s.
int ResponseItem::ShowRaros(AnswerBoxController& card, int raroSpIndex) {
    card.ShowRaros(RareIntervalSeconds * static_cast<float>(raroSpIndex), Playing(SoundEffects::PalavraRaraRespostas));
    return card.Holds(Resultado::Raro) ? 1 : 0;
}

Action<> ResponseItem::Reporting(const Ref<Domain::Resposta>& resposta) {
    return Bind(this, [=, this] {
        // Interactable is read at the moment of the tap, so changing it after Init takes effect on
        // buttons already set up. The answer's Ref is captured by copy and does not depend on the
        // caller's reference staying alive.
        if (Interactable) ReportAnswerAction_(CategoriaResposta, resposta);
    });
}

// Returns the sound as a callback instead of playing it, so that it can be handed to a card
// together with the delay.
Action<> ResponseItem::Playing(SoundEffects sound) {
    return Bind(this, [=, this] { AudioManager_->PlaySound(sound); });
}

Handle<AnswerBoxShareController> AnswerBoxShareController::Init(const Ref<Domain::Resposta>& resposta) {
    RespostaText_->SetText(resposta ? resposta->Texto() : "");
    // A missing answer gets the Unknown badge, as on the live card, but not its waiting text.
    AnswerBoxView_->ShowWithoutAnimation(BadgeOf(resposta));
    return this;
}

Handle<ResponseItemShare> ResponseItemShare::Init(const Ref<Domain::CategoriaResposta>& categoriaResposta,
                                                  const Ref<Domain::PlayerCollectible>& playerCollectible,
                                                  const Ref<Domain::PlayerCollectible>& opponentCollectibles) {
    CategoryName_->SetText(categoriaResposta->Nome);
    PlayerAnswer_->Init(categoriaResposta->RespostaPlayer);
    OpponentAnswer_->Init(categoriaResposta->RespostaOponente);
    SkinSetupController_->Setup(playerCollectible, opponentCollectibles);
    // Poster rows have no index, so none of them is delayed.
    ResponseItemView_->Setup(0);
    return this;
}

}  // namespace Velkor::Quillo::Controller
