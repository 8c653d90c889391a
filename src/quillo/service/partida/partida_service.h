/*
 * Holds the state behind the match lists. The matches, the finished ids and the challenges live in
 * memory as long as the service does, while BotCadastro_ is a document loaded from the store, or
 * created, at construction.
 */
#pragma once

#include <optional>

#include "base/date_time.h"
#include "quillo/service/game_service.h"
#include "quillo/service/partida/i_partida_service.h"

namespace Velkor::Quillo::Domain {
class BotCadastro;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Keeps the lists of matches and challenges for the run, and in the store whether bots are scheduled.
class PartidaService : public GameService, public virtual IPartidaService {
public:
    explicit PartidaService(const ServiceUtils& serviceUtils);

    // Hands out the member itself, so what a caller removes is gone for AddPartidaTerminada too.
    std::vector<Guid>& PartidasTerminadas() override { return PartidasTerminadas_; }
    int PartidasPendentes() const override;
    // The task is dropped, so the outcome shows through PartidasPendentes and the event, and a
    // failure is not passed on.
    void GetResumos() override { UpdateResumos(); }
    Task<ServiceResponse<std::vector<Ref<Domain::PartidaResumo>>>> UpdateResumos() override;
    Task<ServiceResponse<std::vector<Ref<Domain::Desafio>>>> GetDesafios() override;
    Task<ServiceResponse<std::vector<Ref<Domain::PlayerResumo>>>> GetOpponentList(
        Ref<Tamsel::Pellum::ILanguage> language) override;
    Task<ServiceResponse<Ref<Domain::SugestaoPartida>>> GetSuggestionList(
        std::vector<Ref<Domain::IDisplayPlayer>> facebookFriends) override;
    Task<> Cutucar(Ref<Domain::PartidaResumo> partida) override;
    Task<ServiceResponse<std::vector<Ref<Domain::Hint>>>> RevelaRespostas(Ref<Domain::Partida> partida) override;
    Task<> AgendarPartidasComBots() override;
    Task<ServiceResponse<>> DesagendarPartidasComBots() override;
    void AddPartidaTerminada(const Ref<Domain::Partida>& partida) override;

private:
    std::vector<Ref<Domain::PartidaResumo>> PartidaResumos_;
    std::vector<Guid> PartidasTerminadas_;
    // Empty until a first load succeeds, which differs from a loaded list with no challenges in
    // it.
    std::optional<std::vector<Ref<Domain::Desafio>>> Desafios_;
    // Has a meaning only while Desafios_ holds a list.
    DateTime LastDesafiosUpdate_;
    Ref<Domain::BotCadastro> BotCadastro_;
};

}  // namespace Velkor::Quillo::Service
