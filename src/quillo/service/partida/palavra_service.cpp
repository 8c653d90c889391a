/*
 * Reports a disputed word to the server, in one of three request forms chosen by the game mode.
 * ReportarPalavra reduces the category to its id and waits; SendReport picks the endpoint, the
 * words to send and the conversion of the reason.
 */
#include "quillo/service/partida/palavra_service.h"

#include "base/lists.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/partida/palavra_reportada_type.h"
#include "quillo/service/model/partida/palavra_report_requests.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Domain::PalavraReportadaTypeExtensions;
using namespace Model;

Task<ServiceResponse<>> PalavraService::ReportarPalavra(GameMode gameMode, Ref<Categoria> categoria,
                                                        std::vector<std::string> resposta,
                                                        PalavraReportadaType reportReason) {
    // SendReport takes the id and the words by reference; they stay alive because this coroutine
    // holds both parameters until the answer is in.
    co_return co_await SendReport(gameMode, categoria->Id, resposta, reportReason);
}

Task<ApiResponse<>> PalavraService::SendReport(GameMode gameMode, const Guid& categoria,
                                               const std::vector<std::string>& words,
                                               PalavraReportadaType reason) const {
    // Read before the mode is looked at, so even a consensus report needs at least one word.
    const std::string& first = Lists::At(words, 0);
    switch (gameMode) {
        case GameMode::Unknown:
        case GameMode::Classic:
        case GameMode::Zen:
        case GameMode::Marathon:
        case GameMode::Ladder:
            return ApiCaller->Call(EndPoints::Palavra_Report, HttpData()
                                                                  .AddField("categoria", categoria)
                                                                  .AddField("tipo", ToClassicReportType(reason))
                                                                  .AddField("palavra", first));
        case GameMode::SecretWord:
            return Post(EndPoints::Palavra_Report_Secreta,
                        Request::PalavraSecretaReportRequest(first, ToClassicReportType(reason), categoria));
        // The whole list goes out here, and the reason has its own conversion: given three words,
        // this mode sends three where the others send the first.
        case GameMode::Consensus:
            return Post(EndPoints::Palavra_Report_Consensus,
                        Request::PalavraConsensusReportRequest(words, ToConsensusReportType(reason), categoria));
    }
    // The switch has no default, so a value that matches no case ends here, before any request is
    // made.
    throw ArgumentOutOfRangeError("gameMode " + std::to_string(static_cast<int>(gameMode)));
}

}  // namespace Velkor::Quillo::Service
