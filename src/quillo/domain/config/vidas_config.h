#pragma once

#include "base/time_span.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

/// How lives refill.
class VidasConfig {
public:
    VidasConfig(TimeSpan cooldown, int maximo, int valorInicial)
        : Cooldown(cooldown),
          Maximo(AtLeast(maximo, 1, "maximo")),
          ValorInicial(NotNegative(valorInicial, "valorInicial")) {}

    /// The time that one life takes.
    TimeSpan Cooldown;
    /// Refilling stops here, though prizes may go beyond it.
    int Maximo;
    int ValorInicial;
};

using IVidasConfig = VidasConfig;

}  // namespace Velkor::Quillo::Domain
