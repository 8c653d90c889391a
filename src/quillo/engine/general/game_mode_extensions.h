#pragma once

#include <string>

#include "quillo/domain/feature/feature.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/mission/mission.h"
#include "quillo/service/text/text_key.h"
#include "quillo/view/widgets/game_mode.h"

namespace Velkor::Quillo::Service {
class ITextService;
}

/// Converts between the enumerations that name game modes. A value that is no member counts as the classic mode.
namespace Velkor::Quillo::Engine::GameModeExtensions {

View::GameMode ToViewState(Domain::GameMode status);
using Domain::ToGameMode;
Domain::MissionGameMode ToMissionGameMode(Domain::GameMode gameMode);
/// Throws ArgumentOutOfRangeError for a feature that is neither a mode nor Unknown.
Domain::GameMode ToGameMode(Domain::FeatureType featureType);
bool FeatureIsGameMode(Domain::FeatureType featureType);
/// The key of the mode's name. Throws ArgumentOutOfRangeError for a mode without a name.
Service::TextKey ToGameModeNameKey(Domain::GameMode gameMode);
/// The mode's name in the current language. Throws ArgumentOutOfRangeError for a mode without a name.
std::string ToGameModeName(Domain::GameMode gameMode, const Service::ITextService& textService);

}  // namespace Velkor::Quillo::Engine::GameModeExtensions
