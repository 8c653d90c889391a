#pragma once

#include "quillo/service/game_service.h"
#include "quillo/service/partida/i_palavra_service.h"

namespace Velkor::Quillo::Service {

/// Sends the report of a word in the form that its game mode has.
class PalavraService : public GameService, public virtual IPalavraService {
public:
    using GameService::GameService;

    Task<ServiceResponse<>> ReportarPalavra(Domain::GameMode gameMode, Ref<Domain::Categoria> categoria,
                                            std::vector<std::string> resposta,
                                            Domain::PalavraReportadaType reportReason) override;

private:
    Task<ApiResponse<>> SendReport(Domain::GameMode gameMode, const Guid& categoria,
                                   const std::vector<std::string>& words, Domain::PalavraReportadaType reason) const;
};

}  // namespace Velkor::Quillo::Service
