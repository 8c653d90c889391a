/*
 * Remembers which screens have introduced themselves. Reading and setting a flag both go through
 * SeenFlagOf, so the two cannot disagree on which flag belongs to a scene.
 */
#include "quillo/domain/home/screen_status.h"

#include "base/field_table.h"
#include "quillo/domain/player/player_local.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(HomeCardStatus, (), HomeCardType, LadderCardId);
FIELD_TABLE(ScreenStatus, (), Id, SeenLadder, SeenRanking, SeenMarathon, HomeCardStatus);

namespace {

constexpr int LastLevelWithIntroductions = 4;

// Returns a pointer to the member rather than its value, so that one mapping serves the const
// reader and the writer. A new scene needs a case here, or both of them throw.
bool ScreenStatus::* SeenFlagOf(SceneType sceneType) {
    switch (sceneType) {
        case SceneType::Ranking:
            return &ScreenStatus::SeenRanking;
        case SceneType::Ladder:
            return &ScreenStatus::SeenLadder;
        case SceneType::Marathon:
            return &ScreenStatus::SeenMarathon;
    }
    throw ArgumentOutOfRangeError("sceneType");
}

}  // namespace

ScreenStatus::ScreenStatus() {
    Id = Guid::NewGuid();
}

// Delegates to the default constructor so that this record gets an id too. Level 4 still leaves
// the three flags false; level 5 sets them.
ScreenStatus::ScreenStatus(const Ref<PlayerLocal>& playerLocal) : ScreenStatus() {
    const bool experienced = NotNull(playerLocal, "playerLocal")->Level->CurrentLevel > LastLevelWithIntroductions;
    SeenLadder = SeenRanking = SeenMarathon = experienced;
}

void ScreenStatus::SetSeen(SceneType sceneType) {
    this->*SeenFlagOf(sceneType) = true;
}

bool ScreenStatus::IsFirstTime(SceneType sceneType) const {
    return !(this->*SeenFlagOf(sceneType));
}

}  // namespace Velkor::Quillo::Domain
