/*
 * Declares the statistics panels that a profile can show and the base that they share. A derived
 * panel takes the stats type of its mode in its own Init, fills its labels and hands the object to
 * the base Init. After that the panels can be held and switched through the base type alone, with
 * Show, Hide and Stats.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "quillo/domain/profile/player_stats.h"
#include "tamsel/corvex/kinem/kinemator_base.h"

namespace Velkor {
class ScrollRect;
}

namespace Velkor::Quillo::Domain {
class PlayerStatsMarathon;
}

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class GraphStatsView;
}

// A profile's panels of numbers, one for each game mode. Each is hidden after its Init.
namespace Velkor::Quillo::Controller {

class BaseProfileStatsController : public Component {
    REFLECTED(BaseProfileStatsController);

public:
    // Affects this panel only; the caller must hide the one shown before.
    void Show();
    void Hide() { SetActive(false); }
    const Ref<Domain::BaseStats>& Stats() const { return Stats_; }

protected:
    using Label = Handle<Engine::TextController>;

    // Protected because it fills no labels. A derived Init hides this name, so it has to be called
    // with the class name in front.
    Handle<BaseProfileStatsController> Init(Ref<Domain::BaseStats> stats);

private:
    Handle<Tamsel::Corvex::Kinem::KinematorBase> ProfileStatsKinem_;
    Handle<ScrollRect> StatsScroll_;
    // Held as the base type: the tab reads the game mode from it without knowing the panel's
    // class.
    Ref<Domain::BaseStats> Stats_;
};

/// The panel of any mode that is played in classic rounds.
class ProfileStatsClassicController : public BaseProfileStatsController {
    // The Zen and Ladder names below are aliases of this class, not subclasses, so a change here
    // affects all three modes.
    REFLECTED(ProfileStatsClassicController);

public:
    // Accepts any stats derived from RoundStats; another type is rejected at compile time.
    template <std::derived_from<Domain::RoundStats> T>
    Handle<BaseProfileStatsController> Init(const Ref<T>& stats) {
        Fill(*stats);
        return BaseProfileStatsController::Init(stats);
    }

private:
    // Kept out of the template, so that the label code can stay in the source file, where
    // TextController is a complete type.
    void Fill(const Domain::RoundStats& stats);

    Label NumberOfVictories_;
    Label AverageDudaTime_;
    Label NumberOfCorrectWords_;
    Label NumberOfRareWords_;
    Label GreatestWinstreak_;
};

using ProfileStatsZenController = ProfileStatsClassicController;
using ProfileStatsLadderController = ProfileStatsClassicController;

class ProfileStatsMarathonController : public BaseProfileStatsController {
    REFLECTED(ProfileStatsMarathonController);

public:
    Handle<BaseProfileStatsController> Init(const Ref<Domain::PlayerStatsMarathon>& stats);

private:
    Label BestRanking_;
    Label BestScore_;
    Label CorrectWords_;
    Label RareWords_;
    Label GreatestWinstreak_;
};

class ProfileStatsPalavraSecretaController : public BaseProfileStatsController {
    REFLECTED(ProfileStatsPalavraSecretaController);

public:
    Handle<BaseProfileStatsController> Init(const Ref<Domain::PlayerStatsPalavraSecreta>& stats);

private:
    Label Partidas_;
    Label Acertos_;
    Label PercentualVitorias_;
    Label Categorias_;
    Label Tentativas_;
};

/// The graph of the latest scores, with its captions.
class ProfileStatsInfoGraphController : public Component {
    REFLECTED(ProfileStatsInfoGraphController);

public:
    Handle<ProfileStatsInfoGraphController> Init(std::vector<int> values);

private:
    Handle<View::GraphStatsView> GraphStatsView_;
};

// Unlike the other panels it contains a second controller, for the graph, which is switched off
// when the score history is empty.
class ProfileStatsConsensusController : public BaseProfileStatsController {
    REFLECTED(ProfileStatsConsensusController);

public:
    Handle<BaseProfileStatsController> Init(const Ref<Domain::PlayerStatsConsensus>& stats);

private:
    Label Partidas_;
    Label MaiorPontuacao_;
    Label PalavrasCorretas_;
    Label Categorias_;
    Label RespostasEnviadas_;
    Label RespostasPossiveis_;
    Label RecordeDoDia_;
    Label RecordeDaSemana_;
    Handle<ProfileStatsInfoGraphController> ProfileStatsInfoGraphController_;
};

}  // namespace Velkor::Quillo::Controller
