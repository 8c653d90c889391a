#pragma once

#include <string>

#include "base/guid.h"
#include "base/ref.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

/// What every kind of round has.
class Rodada : public virtual Object {
public:
    /// Empty for a round made on the device.
    Guid Id;
    std::string Letra;
    int Numero;

protected:
    Rodada(std::string letra, int numero) : Rodada(Guid(), std::move(letra), numero) {}
    Rodada(Guid id, std::string letra, int numero)
        : Id(id), Letra(std::move(letra)), Numero(AtLeast(numero, 1, "numero")) {}
};

using IRodada = Rodada;

}  // namespace Velkor::Quillo::Domain
