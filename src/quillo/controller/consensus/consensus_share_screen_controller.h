#pragma once

#include "quillo/controller/share/mode_share_screen_controller.h"

namespace Velkor::Quillo::Domain {
class ConsensusPartida;
class ConsensusPartidaResultado;
class PalavraConsensus;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class ConsensusScoreHolderView;
}

namespace Velkor::Quillo::Controller {

/// The badge of one hidden word.
class ConsensusScoreHolderController : public Component {
    REFLECTED(ConsensusScoreHolderController);

public:
    void ShowCheckmarkOrWrong(const Domain::PalavraConsensus& palavra);
    /// With the word's points in place of the tick.
    void Score(bool acertou, const Domain::PalavraConsensus& palavra);

private:
    Handle<View::ConsensusScoreHolderView> View_;
    Handle<Engine::TextController> Text_;
};

/// A tick or a cross for each hidden word of a match.
class ConsensusScoreHolderListController : public Component {
    REFLECTED(ConsensusScoreHolderListController);

public:
    void Init(const Domain::ConsensusPartida& partida);

private:
    Handle<RectTransform> Content_;
    Handle<ConsensusScoreHolderController> ItemTemplate_;
};

/// The poster of a consensus match, which gives none of its words away.
class ConsensusShareScreenController : public ModeShareScreenController {
    REFLECTED(ConsensusShareScreenController);

public:
    void Init(const Tamsel::Engine::BaseScene& scene, const Domain::ConsensusPartidaResultado& resultado);

private:
    Handle<Engine::TextController> CategoriaText_;
    Handle<Engine::TextController> LetraText_;
    Handle<Engine::TextController> ScoreText_;
    Handle<Engine::TextController> CorretasText_;
    Handle<ConsensusScoreHolderListController> ConsensusScoreHolderListController_;
};

}  // namespace Velkor::Quillo::Controller
