#pragma once

#include "base/ref.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

class PlayerLocal;

/// The screens that introduce themselves on the first visit.
NAMED_ENUM(SceneType, Ranking = 0, Ladder, Marathon);

/// The game-mode card that the home showed last.
class HomeCardStatus : public Tamsel::DataMapper::IValueObject {
public:
    REFLECTED(HomeCardStatus);

    HomeCardStatus() = default;
    HomeCardStatus(GameMode gameMode, Guid ladderId) : HomeCardType(gameMode), LadderCardId(ladderId) {}

    void SetHomeCardType(GameMode gameMode) { HomeCardType = gameMode; }
    void SetLadderId(Guid ladderId) { LadderCardId = ladderId; }

    GameMode HomeCardType = GameMode::Classic;
    Guid LadderCardId;  ///< Empty unless the card is a ladder's.
};
using IHomeCardStatus = HomeCardStatus;

/// The stored record of the screens that the player has seen.
class ScreenStatus : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(ScreenStatus);

    ScreenStatus();
    /// An experienced player who comes to a new device needs no introductions.
    explicit ScreenStatus(const Ref<PlayerLocal>& playerLocal);

    void SetSeen(SceneType sceneType);
    bool IsFirstTime(SceneType sceneType) const;
    void SetHomeCardStatus(Ref<IHomeCardStatus> cardStatus) { HomeCardStatus = std::move(cardStatus); }

    bool SeenLadder = false;
    bool SeenRanking = false;
    bool SeenMarathon = false;
    Ref<IHomeCardStatus> HomeCardStatus = New<IHomeCardStatus>();
};
using IScreenStatus = ScreenStatus;

}  // namespace Velkor::Quillo::Domain
