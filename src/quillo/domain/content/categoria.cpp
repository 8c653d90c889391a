/*
 * Builds a category from checked values and hands it on in its playable form. The default
 * constructor bypasses the checks, which is why LevelUnlock can be -1 there.
 */
#include "quillo/domain/content/categoria.h"

#include "base/field_table.h"
#include "quillo/domain/partida/categoria_jogavel.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(Categoria, (), Id, Nome, Descricao, Peso, LevelUnlock, OneWord, Dificuldade);

Categoria::Categoria(Guid id, std::string nome, std::string descricao, int peso, int levelUnlock, bool oneWord,
                     DificuldadeCategoria dificuldade)
    : Nome(NotBlank(std::move(nome), "Name can't be null or empty")),
      Descricao(NotBlank(std::move(descricao), "Descricao can't be null or empty")),
      Peso(NotNegative(peso, "peso")),
      LevelUnlock(NotNegative(levelUnlock, "levelUnlock")),
      OneWord(oneWord),
      Dificuldade(dificuldade) {
    // Id is inherited, so it can't be set in the initializer list.
    Id = id;
}

Ref<CategoriaJogavel> Categoria::ToCategoriaJogavel() const {
    return New<CategoriaJogavel>(*this);
}

}  // namespace Velkor::Quillo::Domain
