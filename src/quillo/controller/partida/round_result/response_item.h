#pragma once

#include <string>

#include "engine/scene/component.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/view/round_result/answer_box_view.h"

namespace Velkor::Quillo::Domain {
class PlayerCollectible;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

class SkinSetupController;

/// Throws ArgumentOutOfRangeError for a value that is no verdict.
View::ScorePointsView::Pontuacao ToScoreViewPontuacao(Domain::Resultado resultado);

/// One player's answer to one category.
class AnswerBoxController : public Component {
    REFLECTED(AnswerBoxController);

public:
    /// Without an answer the card says that it is waiting, and takes no taps.
    Handle<AnswerBoxController> Init(const Ref<Domain::Resposta>& resposta, Action<> onButtonClickAction,
                                     const Handle<Engine::IAudioManager>& audioManager);
    void Show(float delay, Action<> onStart) { AnswerBoxView_->Show(delay, std::move(onStart)); }
    void ShowAnswer(View::AnswerBoxView::OnVerdict onComplete, float delay, Action<> onStart) {
        AnswerBoxView_->ShowAnswer(std::move(onComplete), delay, std::move(onStart));
    }
    void ShowRaros(float delay, Action<> onStart) { AnswerBoxView_->ShowRaros(delay, std::move(onStart)); }
    /// Puts a right word in the place of one that was not.
    void RevelaResposta(const std::string& text);

    bool Holds(Domain::Resultado resultado) const { return Resposta_ && Resposta_->Resultado == resultado; }
    Handle<Engine::ButtonController> Button() const { return Button_; }

private:
    Handle<Engine::ButtonController> Button_;
    Handle<Engine::TextController> RespostaText_;
    Handle<View::AnswerBoxView> AnswerBoxView_;
    Ref<Domain::Resposta> Resposta_;
};

/// One category of a round's result, with both players' answers. Its place in the list times its animations.
class ResponseItem : public Component {
    REFLECTED(ResponseItem);

public:
    using ReportAction = Action<const Ref<Domain::Categoria>&, const Ref<Domain::Resposta>&>;

    Handle<ResponseItem> Init(const Ref<Domain::CategoriaResposta>& categoriaResposta,
                              const Ref<Domain::PlayerCollectible>& playerCollectible,
                              const Ref<Domain::PlayerCollectible>& opponentCollectibles,
                              ReportAction reportAnswerAction, int index,
                              const Handle<Engine::IAudioManager>& audioManager);
    void Show();
    void ShowPlayerAnswer(View::AnswerBoxView::OnVerdict onComplete) {
        ShowAnswer(*PlayerAnswer, std::move(onComplete));
    }
    void ShowOpponentAnswer(View::AnswerBoxView::OnVerdict onComplete) {
        ShowAnswer(*OpponentAnswer, std::move(onComplete));
    }
    // Each gives 1 for a rare answer, which sparkles after that side's `raroSpIndex` earlier ones, and otherwise 0.
    int ShowPlayerRaros(int raroSpIndex) { return ShowRaros(*PlayerAnswer, raroSpIndex); }
    int ShowOpponentRaros(int raroSpIndex);
    void RevelaResposta(const std::string& text) { PlayerAnswer->RevelaResposta(text); }

    Handle<AnswerBoxController> PlayerAnswer;
    Handle<AnswerBoxController> OpponentAnswer;
    Ref<Domain::CategoriaResposta> CategoriaResposta;
    /// A tap on an answer reports it.
    bool Interactable = true;

private:
    void ShowAnswer(AnswerBoxController& card, View::AnswerBoxView::OnVerdict onComplete);
    int ShowRaros(AnswerBoxController& card, int raroSpIndex);
    Action<> Reporting(const Ref<Domain::Resposta>& resposta);
    Action<> Playing(Engine::SoundEffects sound);

    Handle<Engine::TextController> CategoryName_;
    Handle<View::ResponseItemView> ResponseItemView_;
    Handle<SkinSetupController> SkinSetupController_;

    int Index_ = 0;
    ReportAction ReportAnswerAction_;
    Handle<Engine::IAudioManager> AudioManager_;
};

/// An answer on the poster.
class AnswerBoxShareController : public Component {
    REFLECTED(AnswerBoxShareController);

public:
    Handle<AnswerBoxShareController> Init(const Ref<Domain::Resposta>& resposta);

private:
    Handle<Engine::TextController> RespostaText_;
    Handle<View::AnswerBoxView> AnswerBoxView_;
};

/// A category on the poster.
class ResponseItemShare : public Component {
    REFLECTED(ResponseItemShare);

public:
    Handle<ResponseItemShare> Init(const Ref<Domain::CategoriaResposta>& categoriaResposta,
                                   const Ref<Domain::PlayerCollectible>& playerCollectible,
                                   const Ref<Domain::PlayerCollectible>& opponentCollectibles);

private:
    Handle<Engine::TextController> CategoryName_;
    Handle<AnswerBoxShareController> PlayerAnswer_;
    Handle<AnswerBoxShareController> OpponentAnswer_;
    Handle<View::ResponseItemView> ResponseItemView_;
    Handle<SkinSetupController> SkinSetupController_;
};

}  // namespace Velkor::Quillo::Controller
