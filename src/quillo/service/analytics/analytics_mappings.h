#pragma once

#include <string>
#include <vector>

#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/service/analytics/event_definition.h"

namespace Velkor::Quillo::Domain {
enum class DespesaType : int;
enum class GameMode : int;
enum class PalavraReportadaType : int;
enum class Resultado : int;
enum class ResultadoState : int;
class PartidaIdentificavel;
}  // namespace Velkor::Quillo::Domain

// How the game's values are spelled in analytics, whose numbering is its own.
namespace Velkor::Quillo::Service {

/// Stands for a number that an event does not have in some mode.
constexpr int NotApplicable = -1;

int ParseGameModeToAnalyticsIdentifier(Domain::GameMode gameMode);
/// Takes any kind of match or match summary, or null.
int GetGameModeAnalyticsIdentifier(const Ref<Domain::PartidaIdentificavel>& partida);
int GetAnswerAnalyticsIdentifier(Domain::Resultado resultado);
int GetRodadaResultadoAnalyticsIdentifier(Domain::ResultadoState state);
Domain::ArcadeOrigin GetArcadeDespesaAnalyticsIdentifier(Domain::DespesaType despesaType);
Domain::CurrencyReceivedOrigin GameModeToCurrencyReceivedOrigin(Domain::GameMode gameMode);
/// Throws ArgumentOutOfRangeError for an unknown reason.
std::string GetReportReasonAnalyticsIdentifier(Domain::PalavraReportadaType palavraReportadaType);

/// Packs further values into one parameter: `{"level" : 3, "liga" : "Gold"}`. Nothing is escaped.
std::string CreateExtraParams(const Tamsel::Analytics::AnalyticsParameters& pairs);
/// A JSON array without spaces.
std::string IEnumerableToFormattedString(const std::vector<Guid>& ids);

}  // namespace Velkor::Quillo::Service
