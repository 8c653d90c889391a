/*
 * Deals out pairs of category and letter from a shuffled queue. SortearRodada refills the queue
 * through StartCycle when it is empty, and AllPairs reads the content anew for each refill, so
 * changed content shows up from the next cycle.
 */
#include "quillo/domain/consensus/consensus_rodada_setup.h"

#include <algorithm>

#include "quillo/domain/util/draw_queue.h"

namespace Velkor::Quillo::Domain {

ConsensusRodadaSetup::ConsensusRodadaSetup(Ref<Tamsel::Pellum::ILanguage> language, Ref<ConsensusConteudo> content)
    : Language(NotNull(std::move(language), "language")), Content(NotNull(std::move(content), "content")) {}

Ref<ConsensusRodada> ConsensusRodadaSetup::SortearRodada() {
    if (ConteudoEmbaralhado_.empty()) StartCycle();
    return New<ConsensusRodada>(TakeFirst(ConteudoEmbaralhado_));
}

std::vector<ConsensusGameplayContent> ConsensusRodadaSetup::AllPairs() const {
    std::vector<ConsensusGameplayContent> pairs;
    for (const Ref<ConsensusCategoria>& entry : Content->ConsensusCategorias) {
        if (!entry->Categoria) continue;  // No match could be asked for or shown.
        for (const std::string& letter : entry->Letras) pairs.push_back({entry->Categoria, letter});
    }
    return pairs;
}

void ConsensusRodadaSetup::StartCycle() {
    std::vector<ConsensusGameplayContent> pairs = Shuffled(AllPairs());
    // Must precede the loop, whose start would lie past the end of an empty list.
    if (pairs.empty()) throw InvalidOperationError("The consensus content has no category and letter to draw.");

    for (auto next = pairs.begin() + 1; next != pairs.end(); ++next) {
        const auto differs = [&](const auto& pair) { return pair.Categoria != std::prev(next)->Categoria; };
        // Brings the nearest pair of another category forward and keeps the order of those it
        // passes: A1 A2 B1 becomes A1 B1 A2. If none is found, only the previous category remains
        // and the rest stays put.
        const auto other = std::find_if(next, pairs.end(), differs);
        if (other != pairs.end()) std::rotate(next, other, other + 1);
    }
    ConteudoEmbaralhado_ = std::move(pairs);
}

}  // namespace Velkor::Quillo::Domain
