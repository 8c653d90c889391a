#pragma once

#include "quillo/controller/consensus/consensus_scene_data.h"
#include "quillo/controller/game_mode/guess_result_scene.h"

namespace Velkor::Quillo::Domain {
class Profile;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class MainButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class ConsensusNewTagView;
}

namespace Velkor::Quillo::Controller {

class ConsensusScoreHolderListController;
class ConsensusShareScreenController;

/// A match's score and numbers beside the best of the day and of the week.
class ConsensusStatsHolder : public Component {
    REFLECTED(ConsensusStatsHolder);

public:
    /// Raises the profile's records. Without a profile, which may have failed to load, no record is tagged as new.
    void Init(const Domain::ConsensusPartidaResultado& partidaResultado, const Ref<Domain::Profile>& profile);

private:
    Handle<Engine::TextController> ScoreText_;
    Handle<Engine::TextController> CategoriaText_;
    Handle<Engine::TextController> LetterText_;
    Handle<Engine::TextController> TentativasText_;
    Handle<Engine::TextController> CorretasText_;
    Handle<Engine::TextController> RecordeDoDiaText_;
    Handle<Engine::TextController> RecordeDaSemanaText_;
    Handle<View::ConsensusNewTagView> NovoRecordDia_;
    Handle<View::ConsensusNewTagView> NovoRecordSemana_;
    Handle<ConsensusScoreHolderListController> ConsensusScoreHolderListController_;
};

/// The end of a consensus match: its score, the player's records, and the prize.
class ConsensusRoundResultsScene
    : public Tamsel::Engine::WithSceneData<ConsensusRoundResultSceneData, GuessResultScene> {
    REFLECTED(ConsensusRoundResultsScene);

public:
    Task<> DidLoad() override;
    Task<> DidAppear() override;

private:
    Domain::GameMode Mode() const override { return Domain::GameMode::Consensus; }
    void ShowModeInterstitial(Action<> then) override;

    void Share();
    void OpenConsensusRound();

    Handle<Engine::MainButtonController> PlayAgainButton_;
    Handle<Engine::ButtonController> ShareButton_;
    Handle<ConsensusShareScreenController> ConsensusShareScreenController_;
    Handle<ConsensusStatsHolder> StatsHolder_;
};

}  // namespace Velkor::Quillo::Controller
