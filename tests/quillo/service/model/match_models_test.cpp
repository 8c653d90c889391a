/*
 * Converts sample answers about matches, opponents, content, hints and prizes into domain objects,
 * and checks the requests built from those objects on the way back. Most tests start from the same
 * match sample, which Convert turns into a match around the local player. The request tests then
 * play that match through domain calls and compare what Sent gives with the expected JSON.
 * Refusals are checked in both directions: impossible answers do not convert, and a domain state
 * that the server cannot be told of does not become a request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quillo/domain/ads/double_xp_rewarded_info.h"
#include "quillo/domain/config/vidas_config.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/service/model/content/content_requests.h"
#include "quillo/service/model/content/conteudo.h"
#include "quillo/service/model/ladder/ladder_requests.h"
#include "quillo/service/model/partida/partida.h"
#include "quillo/service/model/partida/partida_resumo.h"
#include "quillo/service/model/partida/rodada_request.h"
#include "quillo/service/model/premio/premiacao.h"
#include "support/domain/samples.h"
#include "support/service/only_english.h"
#include "support/service/wire_sample.h"

namespace Velkor::Quillo::Service::Model {
namespace {

using namespace testing;
using namespace Domain::Samples;
using namespace Tamsel::Jalvo;

// GoogleTest builds this fixture anew for each test, so coins and lives that one test spends are
// back for the next, and spoiling a sample has no effect outside its test.
class MatchModels : public Test {
protected:
    static constexpr auto Origin = Domain::SceneAnalyticsIdentifier::Home;
    static constexpr auto Kind = Domain::TipoPartidaAnalyticsIdentifier::HomeMatchCard;

    Ref<Domain::Partida> Convert(const WireSample& sample) const {
        // The 22 seconds are handed in by the caller and are not part of the answer. They come out
        // as the result's TempoTotal, beside the times of 21 and 34 seconds for the two players.
        return sample.Read<Response::Partida>()->ToDomain(Languages, Me, Origin, Kind, TimeSpan::FromSeconds(22));
    }

    Ref<ILanguageService> Languages = New<OnlyEnglish>();
    Ref<Domain::PlayerLocal> Me = Player();
    WireSample Match{"partida"};
};

TEST_F(MatchModels, AMatchConvertsAroundTheLocalPlayer) {
    const auto match = Convert(Match);
    // The player's side of the match holds the local player that was passed in, so what the match
    // does to its player reaches Me. The opponent is built from the answer.
    EXPECT_EQ(match->Player->PlayerPublico, Me);
    EXPECT_EQ(match->Oponente->PlayerPublico->DisplayName(), "Bob");
    EXPECT_EQ(match->Origin, Origin);
    EXPECT_EQ(match->RodadaAtual->TempoDisponivel, TimeSpan::FromSeconds(42.5));
    EXPECT_TRUE(match->RodadaAtual->Categorias.at(0)->OneWord);
    // The value is computed in floating point from the player's level, so it is compared with a
    // small tolerance and not bit for bit.
    EXPECT_FLOAT_EQ(match->DoubleXpRewardedInfo->PorcentagemFinalComRewarded(Me->Level), 0.7f);

    const auto result = match->RodadaResultado;
    EXPECT_TRUE(result->JogadorGanhou());
    EXPECT_EQ(std::tuple(result->TempoPlayer.Seconds(), result->TempoOponente.Seconds(), result->TempoTotal.Seconds()),
              std::tuple(21, 34, 22));
    EXPECT_EQ(result->RarasPlayer(), 1);
    EXPECT_EQ(result->PontuacaoAbsolutaOponente(), 0.5f);
    EXPECT_EQ(result->PremiacaoRecebida->CalculoMoedas->Variacao(), 20);
    EXPECT_TRUE(result->PremiacaoRecebida->ProgressaoPremiacaoProgressaoXp->SubiuDeNivel());
}

TEST_F(MatchModels, ASpoiledMatchIsRefused) {
    Match.ExpectStrict<Response::Partida>(
        {"Versus", "Oponente", "Oponente.Player.Facebook", "RodadaJogavel", "RodadaResultado",
         "RodadaResultado.Respostas.0.Oponente", "RewardDoubleXpInfo", "PlayerRefresh.*"},
        {}, Languages, Me, Origin, Kind, TimeSpan());
    // A well-formed value can still be refused: a Tempo of five seconds reads as a time but is too
    // short for a round, while the sample's 42.5 seconds pass. Zero is refused for GameMode,
    // Status and Tipo, so an enum left at 0 does not slip through as a real choice.
    Match.ExpectRefused<Response::Partida>({{"Language", "EN"},
                                            {"GameMode", 0},
                                            {"Player.Score", -1},
                                            {"RodadaJogavel.Tempo", "00:00:05"},
                                            {"RodadaJogavel.Numero", 0},
                                            {"RodadaResultado.Status", 0},
                                            {"RodadaResultado.Respostas.0.Player.Resultado", 9},
                                            {"RodadaResultado.Respostas.0.Player.Resposta", nullptr},
                                            {"RodadaResultado.PremiacaoRecebida.Premios.0.Tipo", 0}},
                                           Languages, Me, Origin, Kind, TimeSpan());
    // A match has to bring a round to play or the result of one. With both null there is nothing
    // to show, and the conversion throws.
    EXPECT_THROW(Convert(Match.With("RodadaJogavel", nullptr).With("RodadaResultado", nullptr)), ArgumentError);
}

TEST_F(MatchModels, ListsOfMatchesAndOpponents) {
    const WireSample list("partida_resumo_list");
    const auto entry = list.Read<Response::PartidaResumoList>()->ToDomain(Languages).value().at(0);
    EXPECT_EQ(std::tuple(entry->Player->Score, entry->Oponente->Score, entry->NumeroRodadas), std::tuple(2, 1, 3));
    // A null list is an accepted answer and gives an empty optional, which is why the line above
    // needs value(). A null entry inside the list is refused below.
    EXPECT_FALSE(list.With("Partidas", nullptr).Read<Response::PartidaResumoList>()->ToDomain(Languages));
    list.ExpectRefused<Response::PartidaResumoList>(
        {{"Partidas.0.Status", 0}, {"Partidas.0.Language", "xx"}, {"Partidas.0", nullptr}}, Languages);

    WireSample("sugestao_partida")
        .ExpectStrict<Response::SugestaoPartida>({"Partidas.0.Oponente", "Partidas.0.Player.Player.Facebook",
                                                  "Partidas.0.Oponente.Player.Facebook", "Players.0.Facebook"},
                                                 {}, Languages);
    WireSample("desafio_list").ExpectStrict<Response::DesafioList>({"Desafios.0.Player.Facebook"}, {});
    WireSample("desafio_list").ExpectRefused<Response::DesafioList>({{"Desafios.0.TipoDesafio", 0}});
}

TEST_F(MatchModels, ContentHintsAndPrizeSets) {
    const WireSample content("conteudo_por_idioma_list");
    const auto theme = content.Read<Response::ConteudoPorIdiomaList>()->ToDomain().at(0)->Temas.at(0);
    EXPECT_EQ(theme->Name, "Food");
    EXPECT_EQ(std::tuple(theme->Categories.at(0)->Peso, theme->Categories.at(0)->LevelUnlock), std::tuple(3, 2));
    content.ExpectStrict<Response::ConteudoPorIdiomaList>({}, {});
    // Nome is tried with one space: whitespace alone does not count as a name. Version is refused
    // at 0, the number that a request sends for a language without content.
    content.ExpectRefused<Response::ConteudoPorIdiomaList>({{"ConteudoPorIdioma.0.Version", 0},
                                                            {"ConteudoPorIdioma.0.Temas.0.Name", nullptr},
                                                            {"ConteudoPorIdioma.0.Temas.0.Categorias.0.Nome", " "},
                                                            {"ConteudoPorIdioma.0.LetrasComPeso.0.Peso", -1}});

    const WireSample hints("categoria_com_hint_list");
    EXPECT_THAT(*hints.Read<Response::CategoriaComHintList>()->ToDomain().at(0), FieldsAre(_, "Ap___", "Apple"));
    hints.ExpectStrict<Response::CategoriaComHintList>({}, {});
    WireSample("premiacao").ExpectStrict<Response::Premiacao>({}, {});
}

TEST_F(MatchModels, APlayedRoundIsSentWithItsRealTimeAnswersAndSpendings) {
    const auto match = Convert(Match);
    const auto round = match->RodadaAtual;
    round->Categorias[0]->Responder("Banana");
    round->AdicionarDespesa(Me->FazerDespesa(New<Domain::Custo>(Domain::CustoType::Coins, 15)));
    round->AdicionarDespesa(Me->FazerDespesa(New<Domain::Custo>(Domain::CustoType::Ad, 0)));
    match->UsouPowerUp(Domain::PowerupType::Dica);
    round->OnTimePassed(TimeSpan::FromSeconds(20));
    round->Duda(Domain::GameMode::Zen);

    EXPECT_EQ(Sent(Request::RodadaRequest(match, nullptr)).ToString(), Json::Parse(R"({
        "GameMode": 1, "Letra": "B", "Tempo": "00:00:20",
        "Respostas": [{"Categoria": "00000000-0000-0000-0000-000000000030", "Resposta": "Banana"}],
        "Partida": "00000000-0000-0000-0000-000000000050", "Rodada": "00000000-0000-0000-0000-000000000052",
        "Oponente": "00000000-0000-0000-0000-000000000002", "Lang": "en",
        "Despesas": [{"Tipo": 2, "Valor": 15}, {"Tipo": 4, "Valor": 1}],
        "LetrasTrocadas": 0, "CategoriasTrocadas": 0, "HintsUtilizadas": 1})")
                                                                           .ToString());
    // With null as the second argument the opponent is the one of the match, as above. A player
    // given there takes its place, here the bot.
    EXPECT_EQ(Request::RodadaRequest(match, New<Domain::PlayerIdentificavel>(IdOf("bot"))).Oponente, IdOf("bot"));
    EXPECT_EQ(Sent(Request::RodadaLadderRequest()).Members().at(0).first, "PlayerLadder");

    // A spent life has no place among a round's spendings, so building the request throws. This
    // step must stay last, because the round keeps that spending and later requests for it would
    // throw too.
    round->AdicionarDespesa(Me->GastarVida(New<Domain::VidasConfig>(TimeSpan(), 5, 5)));
    EXPECT_THROW(Request::RodadaRequest(match, nullptr), ArgumentOutOfRangeError);
}

// A hint request tells the word already in use for a category. The played answers give "Ackee",
// while a category without an answer sends an empty string under the same key.
TEST_F(MatchModels, HintAndContentRequestsTellWhatTheDeviceHas) {
    const auto match = Convert(Match);
    EXPECT_EQ(
        Sent(Request::HintListRequest("A", match->RodadaResultado->Respostas))["Categorias"].Items().at(0)["Contains"],
        Json("Ackee"));
    EXPECT_EQ(
        Sent(Request::HintListRequest("B", match->RodadaAtual->Categorias))["Categorias"].Items().at(0)["Contains"],
        Json(""));
    // A language alone is sent as version 0, and content that is held sends its own version, here
    // 7.
    EXPECT_EQ(Sent(Request::VersaoPorIdioma(English())).ToString(), R"({"Language":"en","Version":0})");
    EXPECT_EQ(Request::VersaoPorIdioma(ContentUpdate({}, 7)->ToLanguageContent()).Version, 7);
    EXPECT_THROW(Request::PartidaRandomConfig(English(), Domain::GameMode::Unknown), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Velkor::Quillo::Service::Model
