#pragma once

#include <string>

#include "quillo/domain/partida/partida_resumo.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service {
class ILanguageService;
}

namespace Velkor::Quillo::Service::Model::Response {

struct PlayerResumo;

struct PartidaPlayerResumo : IApiModel {
    REFLECTED(PartidaPlayerResumo);
    Ref<Domain::PartidaPlayerResumo> ToDomain() const;

    Ref<PlayerResumo> Player;
    int Score = 0;
};

struct PartidaResumo : IApiModel {
    REFLECTED(PartidaResumo);
    Ref<Domain::PartidaResumo> ToDomain(const Ref<ILanguageService>& languageService) const;

    Guid Id;
    Domain::GameMode GameMode{};
    Ref<PartidaPlayerResumo> Player;
    Ref<PartidaPlayerResumo> Oponente;
    /// Counted from the moment of conversion.
    TimeSpan ExpiraEm;
    Domain::PartidaStatus Status{};
    bool NudgeLiberado = false;
    std::string Language;
    int NumeroRodadas = 0;
};

struct PartidaResumoList : IApiModel {
    REFLECTED(PartidaResumoList);
    /// Absent when the answer's list is null.
    std::optional<std::vector<Ref<Domain::PartidaResumo>>> ToDomain(const Ref<ILanguageService>& languageService) const;

    ModelList<PartidaResumo> Partidas;
};

struct Desafio : IApiModel {
    REFLECTED(Desafio);
    Ref<Domain::Desafio> ToDomain() const;

    Ref<PlayerResumo> Player;
    Domain::TipoDesafio TipoDesafio{};
};

struct DesafioList : IApiModel {
    REFLECTED(DesafioList);
    // Returns a plain vector, so unlike PartidaResumoList it cannot tell the caller that the list
    // was null.
    std::vector<Ref<Domain::Desafio>> ToDomain() const;

    ModelList<Desafio> Desafios;
};

struct SugestaoPartida : IApiModel {
    REFLECTED(SugestaoPartida);
    Ref<Domain::SugestaoPartida> ToDomain(const Ref<ILanguageService>& languageService) const;

    ModelList<PartidaResumo> Partidas;
    ModelList<PlayerResumo> Players;
};

}  // namespace Velkor::Quillo::Service::Model::Response
