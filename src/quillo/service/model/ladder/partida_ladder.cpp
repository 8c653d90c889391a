#include "quillo/service/model/ladder/partida_ladder.h"

#include "base/field_table.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PartidaLadder, (Partida), PlayerLadder, NumeroRodada, PremiacaoRecebida);

Ref<Domain::PartidaLadder> PartidaLadder::ToDomain(const Ref<Domain::Ladder>& ladder,
                                                   const Ref<ILanguageService>& languageService,
                                                   const Ref<Domain::PlayerLocal>& playerLocal,
                                                   Domain::DespesaType despesa, Domain::SceneAnalyticsIdentifier origin,
                                                   Domain::TipoPartidaAnalyticsIdentifier tipoPartida,
                                                   TimeSpan tempoRealDeJogo) const {
    const auto partida = Partida::ToDomain(languageService, playerLocal, origin, tipoPartida, tempoRealDeJogo);
    return New<Domain::PartidaLadder>(*partida, ladder, NumeroRodada, PremiacaoRecebida->ToDomain(), despesa);
}

}  // namespace Velkor::Quillo::Service::Model::Response
