/*
 * Converts the matches, challenges and suggestions in the server's answers to domain objects, item
 * by item. The language service is passed down from a list of matches to its items, where it turns
 * a language code into a language. Both sides of a summary are built from the answer, unlike a
 * full Partida, whose local side takes the caller's own player.
 */
#include "quillo/service/model/partida/partida_resumo.h"

#include "base/field_table.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/model/player/player.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PartidaPlayerResumo, (), Player, Score);
FIELD_TABLE(PartidaResumo, (), Id, GameMode, Player, Oponente, ExpiraEm, Status, NudgeLiberado, Language,
            NumeroRodadas);
FIELD_TABLE(PartidaResumoList, (), Partidas);
FIELD_TABLE(Desafio, (), Player, TipoDesafio);
FIELD_TABLE(DesafioList, (), Desafios);
FIELD_TABLE(SugestaoPartida, (), Partidas, Players);

Ref<Domain::PartidaPlayerResumo> PartidaPlayerResumo::ToDomain() const {
    return New<Domain::PartidaPlayerResumo>(Player->ToDomain(), Score);
}

Ref<Domain::PartidaResumo> PartidaResumo::ToDomain(const Ref<ILanguageService>& languageService) const {
    return New<Domain::PartidaResumo>(Id, GameMode, Player->ToDomain(), ToDomainOrNull(Oponente), ExpiraEm, Status,
                                      NudgeLiberado, languageService->GetLanguageByCode(Language), NumeroRodadas);
}

std::optional<std::vector<Ref<Domain::PartidaResumo>>> PartidaResumoList::ToDomain(
    const Ref<ILanguageService>& languageService) const {
    if (!Partidas) return std::nullopt;
    return ToDomainList(Partidas, languageService);
}

Ref<Domain::Desafio> Desafio::ToDomain() const {
    return New<Domain::Desafio>(Player->ToDomain(), TipoDesafio);
}

std::vector<Ref<Domain::Desafio>> DesafioList::ToDomain() const {
    return ToDomainList(Desafios);
}

Ref<Domain::SugestaoPartida> SugestaoPartida::ToDomain(const Ref<ILanguageService>& languageService) const {
    return New<Domain::SugestaoPartida>(ToDomainList(Partidas, languageService), ToDomainList(Players));
}

}  // namespace Velkor::Quillo::Service::Model::Response
