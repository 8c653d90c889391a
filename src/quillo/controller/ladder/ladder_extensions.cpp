/*
 * Translates domain values into the states that the ladder's views and buttons understand. Each
 * function is a plain switch without state, and its default case catches values that have no
 * picture of their own.
 */
#include "quillo/controller/ladder/ladder_extensions.h"

namespace Velkor::Quillo::Controller::LadderExtensions {

using namespace Domain;
using ButtonName = Engine::MainButtonController::ButtonName;
using ChallengerState = View::ChallengerIconItemView::ChallengerState;
using PrizeType = View::LadderProgressionBalloonView::PrizeType;

ChallengerState ToViewState(LadderStepStatus status) {
    switch (status) {
        case LadderStepStatus::Finalizado:
            return ChallengerState::Completed;
        case LadderStepStatus::Atual:
            return ChallengerState::Current;
        case LadderStepStatus::Bloqueado:
            return ChallengerState::Locked;
        default:
            return ChallengerState::Unknown;
    }
}

// A cost outside these three gets the plain Primary button, without a currency or ad icon.
ButtonName ToButtonType(CustoType tipo) {
    switch (tipo) {
        case CustoType::Coins:
            return ButtonName::SecondaryCostCoins;
        case CustoType::Gems:
            return ButtonName::PrimaryCostGem;
        case CustoType::Ad:
            return ButtonName::SecondaryIconAd;
        default:
            return ButtonName::Primary;
    }
}

// Chests do not come from here: RewardItemController picks them by the type of the round, and asks
// this function only for the prize of a normal round.
PrizeType ToViewPrize(PremioType tipo) {
    switch (tipo) {
        case PremioType::Coins:
            return PrizeType::Coins;
        case PremioType::Gems:
            return PrizeType::Gems;
        case PremioType::Xp:
            return PrizeType::Xp;
        default:
            return PrizeType::Unknown;
    }
}

}  // namespace Velkor::Quillo::Controller::LadderExtensions
