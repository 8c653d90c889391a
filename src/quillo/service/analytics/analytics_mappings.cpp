/*
 * Translates the game's enums and matches into the numbers and texts that events carry. The
 * switches spell each number out, so reordering an enum does not change what is reported, and a
 * number already in use must keep its meaning. ModeOf works out the mode of a match and
 * ParseGameModeToAnalyticsIdentifier numbers it; the other functions stand alone. None keeps any
 * state.
 */
#include "quillo/service/analytics/analytics_mappings.h"

#include "base/format.h"
#include "base/strings.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/partida/palavra_reportada_type.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/partida_resumo.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "tamsel/jalvo/jalvo_converter.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

// Partida and PartidaResumo carry their mode themselves, while the other three kinds each stand
// for one mode. Anything else, null included, ends as Unknown and is reported as -1.
GameMode ModeOf(const Ref<PartidaIdentificavel>& partida) {
    if (const auto match = partida.As<Partida>()) return match->GameMode();
    if (const auto summary = partida.As<PartidaResumo>()) return summary->GameMode;
    if (partida.Is<MarathonPartida>()) return GameMode::Marathon;
    if (partida.Is<ConsensusPartida>()) return GameMode::Consensus;
    if (partida.Is<SecretWordPartida>()) return GameMode::SecretWord;
    return GameMode::Unknown;
}

}  // namespace

int ParseGameModeToAnalyticsIdentifier(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Classic:
            return 0;
        case GameMode::Ladder:
            return 1;
        case GameMode::Marathon:
            return 2;
        case GameMode::Zen:
            return 3;
        case GameMode::Consensus:
            return 4;
        case GameMode::SecretWord:
            return 5;
        // Also catches Unknown and a mode that has no case yet; -1 keeps them apart from Classic,
        // which is 0.
        default:
            return NotApplicable;
    }
}

int GetGameModeAnalyticsIdentifier(const Ref<PartidaIdentificavel>& partida) {
    return ParseGameModeToAnalyticsIdentifier(ModeOf(partida));
}

int GetAnswerAnalyticsIdentifier(Resultado resultado) {
    switch (resultado) {
        case Resultado::MeioCerto:
            return 1;
        case Resultado::Certo:
            return 2;
        case Resultado::Raro:
            return 3;
        default:
            // Any other result counts as 0, so a new enumerator needs its own case to be told
            // apart.
            return 0;
    }
}

int GetRodadaResultadoAnalyticsIdentifier(ResultadoState state) {
    switch (state) {
        case ResultadoState::Empate:
            return 1;
        case ResultadoState::Vitoria:
            return 2;
        default:
            return 0;
    }
}

ArcadeOrigin GetArcadeDespesaAnalyticsIdentifier(DespesaType despesaType) {
    switch (despesaType) {
        case DespesaType::Free:
            return ArcadeOrigin::Free;
        case DespesaType::Coins:
            return ArcadeOrigin::Coins;
        case DespesaType::Ad:
            return ArcadeOrigin::RewardVideo;
        default:
            return ArcadeOrigin::Unknown;
    }
}

CurrencyReceivedOrigin GameModeToCurrencyReceivedOrigin(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Zen:
            return CurrencyReceivedOrigin::Zen;
        case GameMode::Marathon:
            return CurrencyReceivedOrigin::Marathon;
        case GameMode::Ladder:
            return CurrencyReceivedOrigin::Arcade;
        case GameMode::SecretWord:
            return CurrencyReceivedOrigin::SecretWord;
        case GameMode::Consensus:
            return CurrencyReceivedOrigin::Consensus;
        default:
            // Classic has no case of its own, so an Unknown mode is credited to Classic here,
            // though ParseGameModeToAnalyticsIdentifier reports it as -1.
            return CurrencyReceivedOrigin::Classic;
    }
}

std::string GetReportReasonAnalyticsIdentifier(PalavraReportadaType palavraReportadaType) {
    switch (palavraReportadaType) {
        case PalavraReportadaType::Valido:
            return "valid";
        case PalavraReportadaType::Invalido:
            return "invalid";
        case PalavraReportadaType::Ofensivo:
            return "offensive";
        case PalavraReportadaType::Duplicado:
            return "similar_answer";
        default:
            // No text stands for an unknown reason, so a new enumerator cannot be reported until
            // it has a case here.
            throw ArgumentOutOfRangeError("palavraReportadaType");
    }
}

std::string CreateExtraParams(const Tamsel::Analytics::AnalyticsParameters& pairs) {
    std::vector<std::string> members;
    for (const auto& [key, value] : pairs) {
        // The stored type decides, not the look of the value: the number 3 stays bare, while the
        // text "3" and a bool that ToParameter turned into "True" are quoted.
        const bool isNumber = value.IsLong() || value.IsDouble();
        members.push_back(Strings::Format(isNumber ? R"("{0}" : {1})" : R"("{0}" : "{1}")", key, value.Value));
    }
    // The braces are added outside Format, where braces mark placeholders; no pairs give "{}".
    return "{" + Strings::Join(members, ", ") + "}";
}

std::string IEnumerableToFormattedString(const std::vector<Guid>& ids) {
    return Tamsel::Jalvo::JalvoConverter().ToJsonString(ids);
}

}  // namespace Velkor::Quillo::Service
