#pragma once

#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/service/model/partida/partida.h"

namespace Velkor::Quillo::Service::Model::Response {

struct PremiacaoRecebida;

/// The answer of ladder/partida and partida/playLadder.
struct PartidaLadder : Partida {
    REFLECTED(PartidaLadder);
    Ref<Domain::PartidaLadder> ToDomain(const Ref<Domain::Ladder>& ladder, const Ref<ILanguageService>& languageService,
                                        const Ref<Domain::PlayerLocal>& playerLocal, Domain::DespesaType despesa,
                                        Domain::SceneAnalyticsIdentifier origin,
                                        Domain::TipoPartidaAnalyticsIdentifier tipoPartida,
                                        TimeSpan tempoRealDeJogo) const;

    Guid PlayerLadder;
    int NumeroRodada = 0;
    Ref<Response::PremiacaoRecebida> PremiacaoRecebida;
};

}  // namespace Velkor::Quillo::Service::Model::Response
