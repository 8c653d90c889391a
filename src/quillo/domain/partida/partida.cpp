/*
 * Builds a match either from a set-up on the device or from the server's data, and moves it from
 * set-up to play. Both public constructors go through the protected one, which checks the mode and
 * the player. A match made on the device holds a RodadaCreator until CriarRodada turns it into
 * RodadaAtual.
 */
#include "quillo/domain/partida/partida.h"

#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

PartidaPlayer::PartidaPlayer(Ref<Domain::PlayerPublico> playerPublico, int score)
    : PlayerPublico(NotNull(playerPublico, "playerPublico")), Score(NotNegative(score, "Score must be >= 0")) {}

// The opponent is taken without a check, because a random match may not have one yet.
Partida::Partida(Domain::GameMode gameMode, Ref<ILanguage> language, Ref<PartidaPlayer> player,
                 Ref<PartidaPlayer> oponente, Guid id)
    : PartidaIdentificavel(id, std::move(language)),
      Oponente(std::move(oponente)),
      GameMode_(Known(gameMode, "Game mode can't be Unknown")) {
    Player = NotNull(player, "player");
}

// The empty Guid makes RecemCriada true. RodadaAtual stays null, so until CriarRodada runs,
// PodeJogar rests on RodadaCreator.
Partida::Partida(Domain::GameMode gameMode, Ref<ILanguage> language, Ref<PartidaPlayer> player,
                 Ref<PartidaPlayer> oponente, Ref<RodadaSetup> rodadaCreator, SceneAnalyticsIdentifier origin,
                 TipoPartidaAnalyticsIdentifier tipoPartida)
    : Partida(gameMode, language, player, oponente, Guid()) {
    RodadaCreator = rodadaCreator;
    Origin = origin;
    TipoPartida = tipoPartida;
}

Partida::Partida(Guid id, Domain::GameMode gameMode, Ref<ILanguage> language, Ref<PartidaPlayer> player,
                 Ref<PartidaPlayer> oponente, Ref<RodadaJogavel> rodadaJogavel,
                 Ref<Domain::RodadaResultado> rodadaResultado, Ref<PlayerVersus> versus, TimeSpan duracao,
                 bool finalizada, SceneAnalyticsIdentifier origin, TipoPartidaAnalyticsIdentifier tipoPartida,
                 Ref<Domain::PlayerRefresh> playerRefresh, Ref<Domain::DoubleXpRewardedInfo> doubleXpRewardedInfo)
    : Partida(gameMode, language, player, oponente, id) {
    // One of the two is enough: a round without a result is a first round, and a result without a
    // round leaves nothing to play.
    if (!rodadaJogavel && !rodadaResultado) {
        throw ArgumentError("rodadaResultado e rodadaJogavel não podem ser simultaneamente nulos");
    }
    RodadaAtual = rodadaJogavel;
    RodadaResultado = rodadaResultado;
    Versus = versus;
    Duracao = duracao;
    Finalizada = finalizada;
    Origin = origin;
    TipoPartida = tipoPartida;
    PlayerRefresh = playerRefresh;
    DoubleXpRewardedInfo = doubleXpRewardedInfo;
}

void Partida::CriarRodada(const std::vector<Ref<Hint>>& hints) {
    // Needs RodadaCreator to be set. It is cleared only after the round is stored, so an exception
    // from either call leaves the set-up in place.
    RodadaAtual = RodadaCreator->ConcluirRoundSetup()->SetHints(hints);
    RodadaCreator = nullptr;
}

void Partida::UsouPowerUp(PowerupType type) {
    ++PowerUpsUsados;
    // Redrawing all categories counts as one change, like redrawing a single one. One of each
    // gives CategoriasTrocadas 2 and PowerUpsUsados 2.
    if (type == PowerupType::SortearTodasCategorias || type == PowerupType::SortearCategoria) ++CategoriasTrocadas;
    if (type == PowerupType::GirarRoleta) ++LetrasTrocadas;
    if (type == PowerupType::Dica) ++HintsUtilizadas;
}

}  // namespace Velkor::Quillo::Domain
