/*
 * Translates game modes between the domain, mission, feature and view enumerations and finds their
 * display names. The mission and feature conversions share one table, searched by whichever column
 * holds the known value, while the view state is a plain cast and the name keys have a switch of
 * their own. A new mode therefore needs a row, a case in the switch and a matching view value.
 */
#include "quillo/engine/general/game_mode_extensions.h"

#include <algorithm>
#include <array>

#include "base/errors.h"
#include "quillo/service/text/i_text_service.h"

namespace Velkor::Quillo::Engine::GameModeExtensions {

using namespace Domain;

namespace {

struct Mode {
    GameMode Game;
    MissionGameMode Mission;
    FeatureType Feature;
};

// Each value occurs once in its column, so a search is unambiguous from any side. Names can differ
// between columns: Ladder is Arcade for missions and features.
constexpr std::array<Mode, 7> Modes{{
    {GameMode::Unknown, MissionGameMode::Unknown, FeatureType::Unknown},
    {GameMode::Classic, MissionGameMode::Versus, FeatureType::Classic},
    {GameMode::Zen, MissionGameMode::Zen, FeatureType::Zen},
    {GameMode::Marathon, MissionGameMode::Marathon, FeatureType::Marathon},
    {GameMode::Ladder, MissionGameMode::Arcade, FeatureType::Arcade},
    {GameMode::SecretWord, MissionGameMode::SecretWord, FeatureType::PalavraSecreta},
    {GameMode::Consensus, MissionGameMode::Consensus, FeatureType::Consensus},
}};

template <class E>
const Mode* Find(E Mode::* column, E value) {
    const auto found = std::ranges::find(Modes, value, column);
    return found == Modes.end() ? nullptr : &*found;
}

}  // namespace

View::GameMode ToViewState(GameMode status) {
    // The cast goes by number, so both enumerations have to give a mode the same value.
    return IsDefined(status) ? static_cast<View::GameMode>(status) : View::GameMode::Classic;
}

MissionGameMode ToMissionGameMode(GameMode gameMode) {
    const Mode* mode = Find(&Mode::Game, gameMode);
    // Unknown has a row and stays Unknown; Versus is for values missing from the table.
    return mode ? mode->Mission : MissionGameMode::Versus;
}

GameMode ToGameMode(FeatureType featureType) {
    const Mode* mode = Find(&Mode::Feature, featureType);
    if (!mode) throw ArgumentOutOfRangeError("featureType: " + EnumName(featureType));
    return mode->Game;
}

bool FeatureIsGameMode(FeatureType featureType) {
    // Unknown is ruled out separately because the table would find it.
    return featureType != FeatureType::Unknown && Find(&Mode::Feature, featureType);
}

Service::TextKey ToGameModeNameKey(Domain::GameMode gameMode) {
    using Service::TextKey;
    switch (gameMode) {
        case Domain::GameMode::Classic:
            return TextKey::classic_game_mode_name_label;
        case Domain::GameMode::Zen:
            return TextKey::zen_game_mode_name_label;
        case Domain::GameMode::Marathon:
            return TextKey::marathon_game_mode_name_label;
        case Domain::GameMode::Ladder:
            return TextKey::ladder_game_mode_name_label;
        case Domain::GameMode::SecretWord:
            return TextKey::secret_word_card_title;
        case Domain::GameMode::Consensus:
            return TextKey::consensus_card_title;
        // Unknown ends here too, as it has no name.
        default:
            throw ArgumentOutOfRangeError("gameMode");
    }
}

std::string ToGameModeName(Domain::GameMode gameMode, const Service::ITextService& textService) {
    return textService[ToGameModeNameKey(gameMode)];
}

}  // namespace Velkor::Quillo::Engine::GameModeExtensions
