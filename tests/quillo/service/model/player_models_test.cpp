#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quillo/service/model/profile/profile.h"
#include "support/domain/samples.h"
#include "support/service/wire_sample.h"

namespace Velkor::Quillo::Service::Model {
namespace {

using namespace testing;

TEST(PlayerModels, AConflictBringsTheOtherAccountAndItsToken) {
    const WireSample sample("player_social_connect");
    const auto model = sample.Read<Response::PlayerSocialConnect>();
    const auto connect = model->ToDomain();
    // The login data is taken from the wire model while the conversion runs on the domain
    // conflict, so both objects are kept. The resulting player must carry the same token as
    // ConflictToken.
    const auto player = connect->Conflict->ToPlayerLocal(model->Conflict->GetAuthData(), false);
    EXPECT_FALSE(connect->ConflictToken.IsEmpty());
    EXPECT_EQ(player->AccountInfo->AuthData->Token, connect->ConflictToken);
    EXPECT_EQ(std::tuple(player->Bank->Coins(), player->Bank->Vidas(), player->Bank->Gems()), std::tuple(150, 4, 12));
    // 0.25 has an exact binary form, so plain equality works on the float.
    EXPECT_EQ(player->Level->XpPercent(), 0.25f);
    EXPECT_EQ(player->Stats->StreakTier(), Domain::StreakTier::High);
    // A connect without a conflict must still convert, and it then has an empty token instead of
    // failing.
    EXPECT_TRUE(
        sample.With("Conflict", nullptr).Read<Response::PlayerSocialConnect>()->ToDomain()->ConflictToken.IsEmpty());

    sample.ExpectStrict<Response::PlayerSocialConnect>({"Conflict", "Conflict.*"}, {});
    // The values sit just outside the allowed ranges. Level is already refused at 0, so levels
    // start at 1, while coins and streak are tried at -1.
    WireSample("player_refresh")
        .ExpectRefused<Response::PlayerRefresh>({{"Id", "00000000-0000-0000-0000-000000000000"},
                                                 {"Level.Level", 0},
                                                 {"Bank.Coins", -1},
                                                 {"Profile.Username", nullptr},
                                                 {"Stats.Streak", -1}});
}

TEST(PlayerModels, OnlyASummaryKeepsTheFacebookLink) {
    const WireSample list("player_resumo_list");
    EXPECT_EQ(list.Read<Response::PlayerResumoList>()->ToDomain().at(0)->FacebookId(), "fb2");
    list.ExpectStrict<Response::PlayerResumoList>({"Players.0.Facebook"}, {});

    const WireSample player("player_publico");
    EXPECT_FALSE(player.Read<Response::PlayerPublico>()->ToDomain()->PlayerFacebook);
    player.ExpectStrict<Response::PlayerPublico>({"Facebook"}, {});
}

TEST(ProfileModels, CarryTheStatisticsOfEveryMode) {
    const WireSample sample("profile_oponente");
    const auto profile = sample.Read<Response::ProfileOponente>()->ToDomain();
    // The qualified names reach the members inherited from PlayerResumo and PlayerPublico. Plain
    // Stats, used below, is looked up in the profile's own class first.
    EXPECT_EQ(profile->PlayerResumo::Profile->Codigo, "K7Q2");
    EXPECT_EQ(profile->PlayerPublico::Stats->Streak, 4);
    EXPECT_EQ(profile->Stats->Vitorias, 13);
    EXPECT_EQ(profile->StatsZen->PalavrasRaras, 22);
    EXPECT_EQ(profile->StatsLadder->PalavrasCorretas, 31);
    EXPECT_EQ(profile->StatsPalavraSecreta->Tentativas, 90);
    EXPECT_EQ(profile->Follow->Status, Domain::FollowStatus::Following);

    const auto consensus = profile->StatsConsensus;
    EXPECT_EQ(std::tuple(consensus->Categorias, consensus->PalavrasCorretas), std::tuple(3, 21));
    // A score of 50 leaves the day's best at 50 and the week's at 60: a lower score must not pull
    // down a higher best.
    consensus->AtualizarPontuacao(50);
    EXPECT_EQ(std::tuple(consensus->MaiorPontuacaoDia, consensus->MaiorPontuacaoSemana), std::tuple(50, 60));

    sample.ExpectStrict<Response::ProfileOponente>({"Facebook", "StatsConsensus.ScoreHistory"}, {});
    // A flag address made of a single space is refused, so a mere test for an empty string would
    // not be enough here.
    sample.ExpectRefused<Response::ProfileOponente>({{"CountryFlag.FlagUrl", " "},
                                                     {"StatsZen.Vitorias", -1},
                                                     {"StatsPalavraSecreta.PercentualVitorias", -0.5},
                                                     {"Versus.PlayerVitorias", -1}});
    // The profile is nested in this answer, so the same optional paths return with the Profile
    // prefix.
    WireSample("profile_update")
        .ExpectStrict<Response::ProfileUpdate>({"Profile.Facebook", "Profile.StatsConsensus.ScoreHistory"}, {});
}

}  // namespace
}  // namespace Velkor::Quillo::Service::Model
