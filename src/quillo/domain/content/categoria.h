#pragma once

#include <string>

#include "base/enum.h"
#include "base/ref.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

class CategoriaJogavel;

NAMED_ENUM(DificuldadeCategoria, Unknown = 0, Easy, Medium, Hard, VeryEasy);

/// A subject to find words for. The defaults of Peso and LevelUnlock are how content stored without them is recognised.
class Categoria : public Tamsel::DataMapper::IAggregate {
public:
    REFLECTED(Categoria);

    Categoria() = default;
    Categoria(Guid id, std::string nome, std::string descricao, int peso, int levelUnlock, bool oneWord,
              DificuldadeCategoria dificuldade = DificuldadeCategoria::Unknown);

    Ref<CategoriaJogavel> ToCategoriaJogavel() const;

    std::string Nome;
    std::string Descricao;
    /// The weight with which the category is drawn before the player has seen it.
    int Peso = 1;
    int LevelUnlock = -1;
    /// Answers are single words, so spaces are stripped from what is typed.
    bool OneWord = false;
    DificuldadeCategoria Dificuldade = DificuldadeCategoria::Unknown;
};

using ICategoria = Categoria;

}  // namespace Velkor::Quillo::Domain
