#pragma once

#include <string>

#include "base/enum.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

/// The verdict on one answer: wrong, half right, right or rare.
NAMED_ENUM(Resultado, Unknown = 0, Errado, MeioCerto, Certo, Raro);

/// A word given in any mode.
class IBaseResposta : public virtual Object {
public:
    virtual std::string Texto() const = 0;
};

/// A word that is nothing but its text.
class BaseResposta : public IBaseResposta {
public:
    explicit BaseResposta(std::string texto = {}) : Texto_(std::move(texto)) {}

    std::string Texto() const override { return Texto_; }

private:
    std::string Texto_;
};

/// A word with the server's verdict on it.
class Resposta : public BaseResposta {
public:
    /// Not judged yet.
    explicit Resposta(std::string texto = {}) : BaseResposta(std::move(texto)) {}
    Resposta(std::string texto, Domain::Resultado resultAnswerType, int valorDaPontuacao);

    bool PossuiResposta() const { return !Texto().empty(); }

    Domain::Resultado Resultado = Domain::Resultado::Unknown;
    int Pontuacao = 0;
    /// What the verdict counts as: 0, a half or 1.
    float PontuacaoAbsoluta = 0;
};

using IResposta = Resposta;

}  // namespace Velkor::Quillo::Domain
