/*
 * Keeps the state of a marathon in one object and declares the operations on it. Operations that
 * may have to wait return a Task, while Pular, CriaResultado, TentarNovamente and
 * CreateAnalyticsData give their result at once. The private members are shared by the operations,
 * and the plain getters hand out the held Refs without any call.
 */
#pragma once

#include "quillo/service/awaiter.h"
#include "quillo/service/game_service.h"
#include "quillo/service/marathon/i_marathon_service.h"

namespace Velkor::Quillo::Domain {
// Named here only as arguments of Ref, so declarations are enough and the header needs no include
// for them.
class LanguageContent;
class MarathonConteudo;
class MarathonRodadaSetup;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Holds the marathon event and the run in progress. A run starts on the device; the server learns of it with its first
/// answer.
class MarathonService : public GameService, public virtual IMarathonService {
public:
    using GameService::GameService;

    // The response carries no data; the run itself is read through Partida().
    Task<ServiceResponse<>> GetPartida(Ref<Tamsel::Pellum::ILanguage> language, Ref<Domain::Despesa> despesa,
                                       Domain::SceneAnalyticsIdentifier origin,
                                       Domain::TipoPartidaAnalyticsIdentifier tipoPartida) override;
    // Tests only what is held now, so false can also mean that nothing has been loaded yet.
    bool PossuiMarathonResumo() const override { return MarathonResumo_ != nullptr; }
    Ref<Domain::MarathonResumo> MarathonResumo() const override { return MarathonResumo_; }
    Ref<Domain::Marathon> Marathon() const override { return Marathon_; }
    Ref<Domain::MarathonPartida> Partida() const override { return Partida_; }
    // Returns nothing to await; a caller that needs the outcome awaits
    // WaitForMarathonBootCallCompletion.
    void MarathonBoot() override;
    Task<ServiceResponse<>> WaitForMarathonBootCallCompletion() override;
    Task<ServiceResponse<Ref<Domain::MarathonResumo>>> UpdateMarathonResumoIfNeeded() override;
    Task<ServiceResponse<Ref<Domain::Marathon>>> GetMarathon() override;
    // Both arguments are taken by value, so a coroutine keeps its own copies while it is
    // suspended.
    Task<ServiceResponse<Ref<Domain::MarathonPartida>>> ValidateRodada(std::string resposta,
                                                                       Ref<Domain::MarathonPartida> partida) override;
    Task<ServiceResponse<Ref<Domain::Hint>>> PegarDica(Ref<Domain::MarathonPartida> partida) override;
    Ref<Domain::Despesa> Pular(int currentPowerUpCost) override;
    Ref<Domain::MarathonPartidaResultadoResumo> CriaResultado(const Ref<Domain::MarathonPartida>& partida) override;
    Ref<Domain::MarathonPartida> TentarNovamente() override;
    Task<ServiceResponse<Ref<Domain::MarathonPartidaResultado>>> TerminarPartida(
        Ref<Domain::MarathonPartida> partida) override;
    Ref<Domain::MarathonAnalytics> CreateAnalyticsData(int bestStreak, int correctAnswers, int totalCategories,
                                                       int skipsUsed) const override;

private:
    Task<ServiceResponse<Ref<Domain::MarathonResumo>>> LoadResumo();
    // Takes a reference, so the caller must hold a marathon before calling.
    Ref<Domain::MarathonResumo> ResumoOf(const Domain::Marathon& marathon) const;
    Task<ServiceResponse<Ref<Domain::MarathonRodadaSetup>>> CreateRodadaSetup(
        Ref<Domain::LanguageContent> languageContent);

    // Null at first, which is what PossuiMarathonResumo reports as false.
    Ref<Domain::MarathonResumo> MarathonResumo_;
    Ref<Domain::Marathon> Marathon_;
    Ref<Domain::MarathonPartida> Partida_;
    /// Kept until the run has ended, which is what allows only one continue.
    Ref<Domain::MarathonPartidaResultadoResumo> PartidaResultadoResumo_;
    Awaiter<Ref<Domain::MarathonResumo>> MarathonBootAwaiter_;
    Ref<Domain::MarathonConteudo> Conteudo_;
    bool ShouldUpdateAfterMatch_ = false;
    /// The next countdown is that of a continued run.
    bool TentandoNovamente_ = false;
};

}  // namespace Velkor::Quillo::Service
