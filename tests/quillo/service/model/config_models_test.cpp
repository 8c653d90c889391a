#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/config/notification_config.h"
#include "quillo/domain/config/timed_reward_config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/premio/premio.h"
#include "quillo/service/model/ads/conversion_data.h"
#include "quillo/service/model/config/config.h"
#include "support/service/wire_sample.h"

namespace Velkor::Quillo::Service::Model {
namespace {

using namespace testing;

TEST(ConfigModel, ConvertsEverySection) {
    const auto config = WireSample("config").Read<Response::Config>()->ToDomain();

    const auto global = config->GlobalConfig;
    // FieldsAre matches the fields in declaration order and needs a matcher for each, so adding or
    // moving a field in one of these structs means changing its line here.
    EXPECT_THAT(*global->VidasConfig, FieldsAre(TimeSpan::FromMinutes(20), 5, 4));
    EXPECT_THAT(*global->ModalIapConfig, FieldsAre(true, false, 3, 2));
    EXPECT_EQ(global->ZenMode->GameMode, Domain::GameMode::Zen);
    EXPECT_EQ(global->ClassicMode->LevelDesbloqueio, 0);
    EXPECT_EQ(global->Home->ModeloAtual, Domain::HomeLayouts::Default);
    EXPECT_EQ(global->PowerUpConfig->OrdenacaoPalavras->Tipo, Domain::PowerupType::OrdenarPalavras);
    EXPECT_EQ(global->PowerUpConfig->DicaMarathon->Tipo, Domain::PowerupType::DicaMarathon);
    EXPECT_EQ(global->PowerUpConfig->DicaMarathon->Custo->Valor(), 13);

    EXPECT_EQ(config->AdsConfig->Interstital->AdUnit->Value, "inter");
    EXPECT_EQ(config->AdsConfig->Rewarded->RewardCategory->Premio->Quantidade, 15);
    EXPECT_THAT(*config->AdsConfig->Waterfall, FieldsAre(true, IsEmpty(), ElementsAre(0.5f, 1.25f), ElementsAre(0.1f)));
    EXPECT_FALSE(config->NoAdsConfig->CanExpire());
    EXPECT_EQ(config->TimedReward->PlayVidas->Remaining, TimeSpan::FromMinutes(2));

    EXPECT_EQ(config->Notification->DailyGoalReset->BodyReady, "Collect it");
    EXPECT_EQ(config->Notification->FinalLiga->Identificador, "FinalLiga");
    EXPECT_EQ(config->Notification->Timebombs.at(0)->Data["Type"].AsInt(), 1);
    EXPECT_EQ(config->Notification->Timebombs.at(0)->Channel, "game");

    EXPECT_THAT(*config->MarathonConfig, FieldsAre(_, TimeSpan::FromMinutes(5), TimeSpan::FromSeconds(30), _, 2));
    EXPECT_EQ(config->SecretWord->PercentualAcertoOnTheWay, 30.5f);
    EXPECT_EQ(config->SecretWord->PowerUpLetterRevealConfig->CustoAdicional, 5);
    EXPECT_EQ(config->Consensus->VidasIniciais, 3);
    EXPECT_FALSE(config->BotConfig->PossuiBot());

    const auto road = config->XpRoadConfig;
    // The numbers 11 to 22 are all different, so two fields of the same type that the conversion
    // swaps show up as a mismatch.
    EXPECT_THAT(*road, FieldsAre(true, SizeIs(2), _, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22));
    EXPECT_THAT(*road->FeaturesUnlocked, FieldsAre(false, true, false, false, false, false));
    // The third field fits a running total of the second: 150 for the first entry, then 150 + 100
    // = 250 for the next.
    EXPECT_THAT(*road->LevelInfoList[0], FieldsAre(3, 150, 150, _, SizeIs(1)));
    EXPECT_TRUE(road->LevelInfoList[0]->Premiacao->PossuiCollectibles());
    EXPECT_THAT(*road->LevelInfoList[1], FieldsAre(2, 100, 250, _, IsEmpty()));
}

TEST(ConfigModel, NeedsEveryKeyAndSection) {
    WireSample("config").ExpectStrict<Response::Config>({"PlayerRefresh.*"}, {"LevelExpTable", "PremioPorLevel"});
}

// BodyReady is tried with a single space, since blank text must be refused like empty text.
// Vidas.Maximo and MinLevel are tried with 0 and CoinsIniciais with -1, so a changed limit has to
// keep these numbers on the refused side.
TEST(ConfigModel, RefusesImpossibleValues) {
    WireSample("config").ExpectRefused<Response::Config>({
        {"Global.CoinsIniciais", -1},
        {"Global.Vidas.Maximo", 0},
        {"Global.PowerUp.Dica.Custo.Tipo", 0},
        {"Global.AttributionGame.InstallAppId", nullptr},
        {"Liga.MinLevel", 0},
        {"Env.FaqUrl", ""},
        {"Marathon.CustoPular.Valor", -1},
        {"Notification.FinalLiga.Channel", "unknown"},
        {"Notification.FinalLiga.Title", nullptr},
        {"Notification.FinalLiga.Trigger", 0},
        {"Notification.LadderAgendada.Data", "[]"},
        {"Notification.DailyGoalReset.BodyReady", " "},
        {"Notification.Timebombs.0.Ocorrencias", 0},
        {"XpRoad.PremioBaseLevelUp.Quantidade", -1},
    });
}

// The error must name the parameter that was null. The expected name has its own column because it
// does not always follow the key: OrdenacaoPalavras is reported as dicaPalavraSecreta.
TEST(ConfigModel, RefusesANullPowerUpByName) {
    const struct {
        const char* Entry;
        const char* Refused;
    } cases[] = {
        {"SortearTodasCategorias", "sortearTodasCategorias"},
        {"SortearCategoria", "sortearCategoria"},
        {"GirarRoleta", "girarRoleta"},
        {"Dica", "dica"},
        {"SortearCategoriaPalavraSecreta", "sortearCategoriaPalavraSecreta"},
        {"RevelarResposta", "revelarResposta"},
        {"OrdenacaoPalavras", "dicaPalavraSecreta"},
        {"DicaConsensus", "dicaConsensus"},
        {"TamanhoResposta", "tamanhoResposta"},
    };
    for (const auto& [entry, refused] : cases) {
        const auto spoiled = WireSample("config").With(std::string("Global.PowerUp.") + entry, nullptr);
        const auto config = spoiled.Read<Response::Config>();
        try {
            config->ToDomain();
            ADD_FAILURE() << entry << " converted";
        } catch (const ArgumentNullError& error) {
            EXPECT_STREQ(error.what(), refused) << entry;
        } catch (const std::exception& error) {
            ADD_FAILURE() << entry << ": " << error.what();
        }
    }
}

// The id is made by the conversion and not read from the row, so converting one row twice gives
// two ids. Code that compares bands by id has to keep the converted object.
TEST(ConversionDataModel, GivesEachBandItsOwnId) {
    const Response::ConversionData row{{}, 3, 0.5f, 1.5f};
    EXPECT_NE(row.ToDomain()->Id, row.ToDomain()->Id);
    EXPECT_EQ(row.ToDomain()->MaxEventrevenue, 1.5f);
}

}  // namespace
}  // namespace Velkor::Quillo::Service::Model
