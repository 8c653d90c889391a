#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/partida/palavra_reportada_type.h"
#include "quillo/engine/quillo_scene_data.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {
class Categoria;
class IBaseResposta;
class Partida;
class PartidaIdentificavel;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

class PartidaUpdateHandler;

/// The hub of the game modes.
class GameInitSceneData : public NotifiedSceneDataOf<"GameInit", SceneId::GameInit> {
public:
    explicit GameInitSceneData(Domain::GameMode gameModeCardToFocus) : GameModeCardToFocus(gameModeCardToFocus) {}

    const Domain::GameMode GameModeCardToFocus;
};

/// Explains the game modes.
class GameModesInfoModalSceneData : public NotifiedSceneDataOf<"GameModesInfoModal", SceneId::GameModesInfoModal> {
public:
    explicit GameModesInfoModalSceneData(Domain::GameMode gameMode) : GameMode(gameMode) {}

    /// Unknown shows every page.
    const Domain::GameMode GameMode;
};

class GameModesInfoModalSceneDataResult : public ISceneDataResult {};

/// The choice of an opponent for a classic or zen match.
class ChooseOpponentSceneData : public NotifiedSceneDataOf<"ChooseOpponent", SceneId::ChooseOpponent> {
public:
    ChooseOpponentSceneData(Ref<Tamsel::Pellum::ILanguage> language, Domain::GameMode gameMode)
        : Language(std::move(language)), GameMode(gameMode) {}

    const Ref<Tamsel::Pellum::ILanguage> Language;
    const Domain::GameMode GameMode;
};

/// The choice of a round's categories.
class RoundSetupSceneData : public SceneDataOf<"RoundSetup", SceneId::RoundSetup> {
public:
    RoundSetupSceneData(Ref<Domain::Partida> partida, SceneId origemRound)
        : Partida(std::move(partida)), OrigemRound(origemRound) {}

    const Ref<Domain::Partida> Partida;
    /// The screen from which the creation of the round began.
    const SceneId OrigemRound;
};

/// The letter wheel.
class LetterSelectionSceneData : public SceneDataOf<"LetterSelection", SceneId::LetterSelection> {
public:
    LetterSelectionSceneData(Ref<Domain::Partida> partida, SceneId origemRound)
        : Partida(std::move(partida)), OrigemRound(origemRound) {}

    const Ref<Domain::Partida> Partida;
    /// The screen from which the creation of the round began.
    const SceneId OrigemRound;
};

/// Presents the two players.
class MatchMakingSceneData : public SceneDataOf<"MatchMaking", SceneId::MatchMaking> {
public:
    explicit MatchMakingSceneData(Ref<Domain::Partida> partida) : Partida(std::move(partida)) {}

    const Ref<Domain::Partida> Partida;
};

/// The seconds before a classic round.
class CountdownSceneData : public SceneDataOf<"Countdown", SceneId::Countdown> {
public:
    explicit CountdownSceneData(Ref<Domain::Partida> partida) : Partida(std::move(partida)) {}

    const Ref<Domain::Partida> Partida;
};

/// A classic round.
class RoundSceneData : public SceneDataOf<"Round", SceneId::Round> {
public:
    explicit RoundSceneData(Ref<Domain::Partida> partida) : Partida(std::move(partida)) {}

    const Ref<Domain::Partida> Partida;
};

/// Shows the time taken while the round is being sent.
class TimeShowSceneData : public SceneDataOf<"TimeShow", SceneId::TimeShow> {
public:
    TimeShowSceneData(Ref<Domain::Partida> partida, Ref<Controller::PartidaUpdateHandler> partidaUpdateHandler)
        : Partida(std::move(partida)), PartidaUpdateHandler(std::move(partidaUpdateHandler)) {}

    const Ref<Domain::Partida> Partida;
    const Ref<Controller::PartidaUpdateHandler> PartidaUpdateHandler;
};

/// Shows who was faster while the round is being sent.
class FasterPlayerSceneData : public SceneDataOf<"FasterPlayer", SceneId::FasterPlayer> {
public:
    FasterPlayerSceneData(Ref<Domain::Partida> partida, Ref<Controller::PartidaUpdateHandler> partidaUpdateHandler)
        : Partida(std::move(partida)), PartidaUpdateHandler(std::move(partidaUpdateHandler)) {}

    const Ref<Domain::Partida> Partida;
    const Ref<Controller::PartidaUpdateHandler> PartidaUpdateHandler;
};

/// The answers and points of a classic round.
class RoundResultSceneData : public SceneDataOf<"RoundResult", SceneId::RoundResult> {
public:
    RoundResultSceneData(Ref<Domain::Partida> partida, bool visualizando)
        : Partida(std::move(partida)), Visualizando(visualizando) {}

    const Ref<Domain::Partida> Partida;
    /// Already finished, and only being looked at again.
    const bool Visualizando;
};

/// The mode just played, whose card the home page brings into view.
class RoundResultSceneDataResult : public ISceneDataResult {
public:
    explicit RoundResultSceneDataResult(Domain::GameMode gameMode) : GameMode(gameMode) {}

    const Domain::GameMode GameMode;
};

/// Explains how answers are scored.
class RoundInfoModalSceneData : public NotifiedSceneDataOf<"RoundInfoModal", SceneId::RoundInfoModal> {};

/// The final score of a classic match.
class GameScoreSceneData : public SceneDataOf<"GameScore", SceneId::GameScore> {
public:
    GameScoreSceneData(Ref<Domain::Partida> partida, bool visualizando, bool onboardingOngoing)
        : Partida(std::move(partida)), Visualizando(visualizando), OnboardingOngoing(onboardingOngoing) {}

    const Ref<Domain::Partida> Partida;
    /// Already finished, and only being looked at again.
    const bool Visualizando;
    const bool OnboardingOngoing;
};

/// The report of a word as valid, invalid, offensive or repeated.
class ReportePalavraSceneData : public SceneDataOf<"ReportePalavra", SceneId::ReportePalavra> {
public:
    using Options = std::vector<Domain::PalavraReportadaType>;
    using Answers = std::vector<Ref<Domain::IBaseResposta>>;

    ReportePalavraSceneData(Options reportOptions, Ref<Domain::PartidaIdentificavel> partida,
                            Ref<Domain::Categoria> categoria, Ref<Domain::IBaseResposta> resposta,
                            Domain::GameMode gameMode, std::optional<std::string> letter)
        : ReportOptions(std::move(reportOptions)),
          Partida(std::move(partida)),
          Categoria(std::move(categoria)),
          Respostas{std::move(resposta)},
          Letter(std::move(letter)),
          GameMode(gameMode) {}
    ReportePalavraSceneData(Options reportOptions, Ref<Domain::PartidaIdentificavel> partida,
                            Ref<Domain::Categoria> categoria, Answers respostas, Domain::GameMode gameMode)
        : ReportOptions(std::move(reportOptions)),
          Partida(std::move(partida)),
          Categoria(std::move(categoria)),
          Respostas(std::move(respostas)),
          GameMode(gameMode) {}

    /// The reasons offered, in the order of their display.
    const Options ReportOptions;
    const Ref<Domain::PartidaIdentificavel> Partida;
    const Ref<Domain::Categoria> Categoria;
    const Answers Respostas;
    const std::optional<std::string> Letter;
    const Domain::GameMode GameMode;
};

}  // namespace Velkor::Quillo::Controller
