#pragma once

#include "engine/math/color.h"
#include "quillo/view/consensus/answer_item_view.h"

namespace Velkor::Quillo::Domain {
class PalavraConsensus;
}

namespace Velkor::Quillo::Service {
class ITextService;
}

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::Controller {

/// The cell of one hidden word, which shows its points from the start, then its hints, and at last the word.
class ConsensusAnswerController : public Component {
    REFLECTED(ConsensusAnswerController);

public:
    Handle<ConsensusAnswerController> Init(const Ref<Service::ITextService>& textService,
                                           const Ref<Domain::PalavraConsensus>& palavra);

    void RevelarResposta(bool acertou);
    void RevelarLetra();
    void RevelarTamanho();
    void RevelarAmbos();

    void CorrectFeedbackAnimation(Action<> onComplete);
    /// For a word that the player missed.
    void RevealAnimation();
    void UpdateTextLoop() { AnswerItemView_->UpdateTextLoop(); }
    void ShakeAnswer() { AnswerItemView_->ShakeAnswer(); }
    void CancelFeedbackAnimation() { AnswerItemView_->CancelFeedbackAnimation(); }

private:
    void ShowHint(const std::string& markup);

    Handle<Engine::TextController> AnswerIndex_;
    Handle<Engine::TextController> AnswerText_;
    Handle<Engine::TextController> ScoreText_;
    Handle<View::AnswerItemView> AnswerItemView_;
    Color RevealLettersColor_;
    Color RevealLengthColor_;
    /// "#RRGGBBAA", for the markup.
    std::string RevealLettersColorHex_;
    std::string RevealLengthColorHex_;
    Weak<Service::ITextService> TextService_;
    Ref<Domain::PalavraConsensus> PalavraConsensus_;
};

}  // namespace Velkor::Quillo::Controller
