#pragma once

#include <string>
#include <vector>

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
enum class GameMode : int;
enum class PalavraReportadaType : int;
class Categoria;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Lets the player dispute the verdict on a word.
class IPalavraService : public virtual IService, public virtual IBootable {
public:
    /// `resposta` must hold a word; only the consensus mode reports more than the first.
    virtual Task<ServiceResponse<>> ReportarPalavra(Domain::GameMode gameMode, Ref<Domain::Categoria> categoria,
                                                    std::vector<std::string> resposta,
                                                    Domain::PalavraReportadaType reportReason) = 0;
};

}  // namespace Velkor::Quillo::Service
