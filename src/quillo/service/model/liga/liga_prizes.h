#pragma once

#include <vector>

#include "quillo/domain/liga/liga_resultado.h"
#include "quillo/domain/liga/tier_info.h"
#include "quillo/service/model/player/player_meta_data.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

/// The answer of liga/resultado.
struct LigaResultado : PlayerMetaData {
    REFLECTED(LigaResultado);
    /// `tierAtual` is the player's tier after this answer's refresh has been applied.
    Ref<Domain::LigaResultado> ToDomain(bool primeiraVezNaLiga, Domain::TierLiga tierAtual) const;

    int Posicao = 0;
    Domain::Transferencia Transferencia{};
    Ref<Response::PremiacaoRecebida> PremiacaoRecebida;
};

/// The prize for one final position.
struct PremioLiga : Premiacao {
    REFLECTED(PremioLiga);
    Ref<Domain::PremioLiga> ToDomain() const;

    int Posicao = 0;
};

/// The prizes of one tier.
struct TierInfo : IApiModel {
    REFLECTED(TierInfo);
    Ref<Domain::TierInfo> ToDomain() const;

    Domain::TierLiga Tier{};
    ModelList<PremioLiga> PremiacaoPorPosicao;
    Ref<Premiacao> PremiacaoPorPromocao;
    Ref<Premiacao> PremiacaoDeAcesso;
};

/// The answer of liga/tiers.
struct TierList : IApiModel {
    REFLECTED(TierList);
    std::vector<Ref<Domain::TierInfo>> ToDomain() const;

    ModelList<TierInfo> Tiers;
};

}  // namespace Velkor::Quillo::Service::Model::Response
