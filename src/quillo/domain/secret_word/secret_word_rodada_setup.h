#pragma once

#include <vector>

#include "base/ref.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {

class Categoria;

/// The categories of one language that have a list of secret words.
class SecretWordConteudo {
public:
    std::vector<Ref<Categoria>> Categorias;  ///< Null where the language's content lacks the category.
    Ref<Tamsel::Pellum::ILanguage> Language;
};
using ISecretWordConteudo = SecretWordConteudo;

/// The categories on offer for the next match in one language. An offer stays until it is cleared.
class SecretWordRodadaSetup {
public:
    SecretWordRodadaSetup(Ref<Tamsel::Pellum::ILanguage> language, Ref<SecretWordConteudo> content);

    /// False when the language's content knows none of the categories.
    bool CanDraw() const;

    /// Draws an offer unless there is one. False, leaving it empty, when nothing can be drawn.
    bool SortearOpcoesDaRodada(int requestedNumber);
    /// Moves the offer to CategoriasTrocadas.
    void LimpaCategoriasSalvas();

    Ref<Tamsel::Pellum::ILanguage> Language;
    Ref<SecretWordConteudo> Content;
    std::vector<Ref<Categoria>> CategoriasSorteadas;
    std::vector<Ref<Categoria>> CategoriasTrocadas;

private:
    Ref<Categoria> DrawCategory();

    std::vector<Ref<Categoria>> CategoriasEmbaralhadas_;
};
using ISecretWordRodadaSetup = SecretWordRodadaSetup;

}  // namespace Velkor::Quillo::Domain
