#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {

class Categoria;

/// A category of the consensus mode, with the letters that may be drawn with it.
class ConsensusCategoria {
public:
    Ref<Domain::Categoria> Categoria;  ///< Null when the language's content lacks it.
    std::vector<std::string> Letras;
};
using IConsensusCategoria = ConsensusCategoria;

/// The consensus categories of one language.
class ConsensusConteudo {
public:
    std::vector<Ref<ConsensusCategoria>> ConsensusCategorias;
};
using IConsensusConteudo = ConsensusConteudo;

/// The category and the letter of a consensus match.
class ConsensusRodada {
public:
    Ref<Domain::Categoria> Categoria;
    std::string Letra;
};
using IConsensusRodada = ConsensusRodada;
/// A pair that waits to be drawn.
using ConsensusGameplayContent = ConsensusRodada;
using IConsensusGameplayContent = ConsensusGameplayContent;

/// Draws every pair of category and letter once per cycle, changing the category from one draw to the next if it can.
class ConsensusRodadaSetup {
public:
    ConsensusRodadaSetup(Ref<Tamsel::Pellum::ILanguage> language, Ref<ConsensusConteudo> content);

    /// False for content without a pair, for which SortearRodada throws InvalidOperationError.
    bool CanDraw() const { return !AllPairs().empty(); }
    Ref<ConsensusRodada> SortearRodada();

    Ref<Tamsel::Pellum::ILanguage> Language;
    Ref<ConsensusConteudo> Content;

private:
    std::vector<ConsensusGameplayContent> AllPairs() const;
    void StartCycle();

    std::vector<ConsensusGameplayContent> ConteudoEmbaralhado_;
};
using IConsensusRodadaSetup = ConsensusRodadaSetup;

}  // namespace Velkor::Quillo::Domain
