/*
 * Describes the rewards in the server's answers. Premiacao is a bare pair of lists and
 * PremiacaoLevel adds avatars to it, whereas PremiacaoRecebida stands apart from both and adds the
 * effect of the gains on the player's amounts and experience.
 */
#pragma once

#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

// Declarations are enough here, as the lists merely name these types; premiacao.cpp includes the
// headers that the conversion needs.
struct Avatar;
struct CollectibleResumo;

struct Premio : IApiModel {
    REFLECTED(Premio);
    Ref<Domain::Premio> ToDomain() const;

    Domain::PremioType Tipo{};
    int Quantidade = 0;
};

struct Premiacao : IApiModel {
    REFLECTED(Premiacao);
    Ref<Domain::Premiacao> ToDomain() const;

    ModelList<Premio> Premios;
    ModelList<CollectibleResumo> Collectibles;
};

struct PremiacaoLevel : Premiacao {
    REFLECTED(PremiacaoLevel);
    Ref<Domain::PremiacaoLevel> ToDomain() const;

    ModelList<Avatar> Avatares;
};

struct PremiacaoCalculadaQuantidade : IApiModel {
    REFLECTED(PremiacaoCalculadaQuantidade);
    Ref<Domain::IPremiacaoCalculadaQuantidade> ToDomain() const;

    int QuantidadeInicial = 0;
    int QuantidadeFinal = 0;
};

struct PremiacaoProgressaoXpInfo : IApiModel {
    REFLECTED(PremiacaoProgressaoXpInfo);
    Ref<Domain::PremiacaoProgressaoXpInfo> ToDomain() const;

    int LevelInicial = 0;
    int LevelFinal = 0;
    int XpInicial = 0;
    int XpFinal = 0;
    int XpCompleto = 0;
};

struct PremiacaoProgressaoXp : IApiModel {
    REFLECTED(PremiacaoProgressaoXp);
    Ref<Domain::PremiacaoProgressaoXp> ToDomain() const;

    ModelList<PremiacaoProgressaoXpInfo> ProgressaoPorLevel;
};

struct PremiacaoRecebida : IApiModel {
    REFLECTED(PremiacaoRecebida);
    Ref<Domain::PremiacaoRecebida> ToDomain() const;

    ModelList<Premio> Premios;
    ModelList<CollectibleResumo> Collectibles;
    Ref<PremiacaoCalculadaQuantidade> CalculoVidas;
    Ref<PremiacaoCalculadaQuantidade> CalculoMoedas;
    Ref<PremiacaoCalculadaQuantidade> CalculoGemas;
    Ref<PremiacaoProgressaoXp> ProgressaoXp;
};

}  // namespace Velkor::Quillo::Service::Model::Response
