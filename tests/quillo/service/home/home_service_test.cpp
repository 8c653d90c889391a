/*
 * Tests the order in which the home screen offers its cards. Select takes a number of turns and
 * writes one letter for each card, so a whole rotation can be compared as a string.
 */
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/service/home/i_home_service.h"
#include "quillo/service/home/reward_card_carrossel_manager.h"
#include "quillo/service/offer/no_ads_card_carrossel_manager.h"
#include "quillo/service/social/social_cards.h"
#include "support/service/game_bench.h"

namespace Velkor::Quillo::Service {
namespace {

class HomeServiceTest : public GameBench {
protected:
    /// The next cards by their initials: reward, no ads, invite, Facebook.
    std::string Select(int turns) {
        std::string initials;
        for (int turn = 0; turn < turns; ++turn) {
            // Peeking comes first and must name the card that is then selected, so it may not use
            // up a turn.
            const auto peeked = Get<IHomeService>()->PeekNextCarrosselCard();
            const auto card = Get<IHomeService>()->SelectNextCarrosselCard();
            EXPECT_EQ(card, peeked);
            if (card.As<RewardCardCarrosselManager>()) initials += 'R';
            if (card.As<NoAdsCardCarrosselManager>()) initials += 'N';
            if (card.As<ConvidarAmigosCarrosselManager>()) initials += 'I';
            if (card.As<ConectarFacebookCarrosselManager>()) initials += 'F';
        }
        return initials;
    }
};

TEST_F(HomeServiceTest, TheCardsThatCanBeShownTakeTurns) {
    // Set before Start so that the game begins with this wallet.
    Switch("wallet lives 1");
    Start(3);
    EXPECT_EQ(Select(8), "RNIFRNIF");
    Config()->NoAdsConfig->Activate();
    // Eight turns ended on F, so the rotation goes on with R and merely leaves out the no-ads
    // card, which has no use once active.
    EXPECT_EQ(Select(6), "RIFRIF");
}

TEST_F(HomeServiceTest, APlayerWithoutLivesIsAlwaysOfferedOne) {
    Switch("wallet lives 0");
    Start(3);
    // With no lives left the reward card takes every turn and the others wait.
    EXPECT_EQ(Select(3), "RRR");
}

}  // namespace
}  // namespace Velkor::Quillo::Service
