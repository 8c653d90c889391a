#pragma once

#include <string>

#include "quillo/domain/content/categoria.h"

namespace Velkor::Quillo::Domain {

/// The server's hint for one category and letter.
class Hint {
public:
    Guid CategoriaId;
    std::string TextoHint;
    /// The whole answer that the hint leads to.
    std::string TextoCompleto;
};

/// A category of the round being played, with what the player typed for it.
class CategoriaJogavel : public Categoria {
public:
    explicit CategoriaJogavel(const Categoria& categoria) : IIdentity(categoria), Categoria(categoria) {}

    void Responder(std::string resposta) { Resposta = std::move(resposta); }
    void SetHint(Ref<Domain::Hint> hint) { Hint = NotNull(hint, "hint"); }
    std::string GetDica() {
        DicaUsada = true;
        return Hint->TextoHint;
    }
    std::string GetRespostaRevelada() const { return Hint->TextoCompleto; }

    bool DicaUsada = false;
    std::string Resposta;
    Ref<Domain::Hint> Hint;
};

using IHint = Hint;
using ICategoriaJogavel = CategoriaJogavel;

}  // namespace Velkor::Quillo::Domain
