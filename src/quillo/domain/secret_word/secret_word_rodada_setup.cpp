/*
 * Draws the offer from a shuffled queue that outlives each offer, so the next one goes on where
 * the last stopped. An offer already made is returned to unchanged until it is cleared.
 */
#include "quillo/domain/secret_word/secret_word_rodada_setup.h"

#include "quillo/domain/util/draw_queue.h"

namespace Velkor::Quillo::Domain {

SecretWordRodadaSetup::SecretWordRodadaSetup(Ref<Tamsel::Pellum::ILanguage> language, Ref<SecretWordConteudo> content)
    : Language(NotNull(std::move(language), "language")), Content(NotNull(std::move(content), "content")) {}

bool SecretWordRodadaSetup::CanDraw() const {
    return Lists::Any(Content->Categorias, [](const auto& category) { return category != nullptr; });
}

bool SecretWordRodadaSetup::SortearOpcoesDaRodada(int requestedNumber) {
    if (!CategoriasSorteadas.empty()) return true;
    // DrawCategory would loop forever without a category that is not null.
    if (!CanDraw()) return false;
    for (int i = 0; i < requestedNumber; ++i) CategoriasSorteadas.push_back(DrawCategory());
    return true;
}

void SecretWordRodadaSetup::LimpaCategoriasSalvas() {
    // Emptying the offer lets the next call draw again; the previously swapped categories are
    // overwritten.
    CategoriasTrocadas = std::exchange(CategoriasSorteadas, {});
}

Ref<Categoria> SecretWordRodadaSetup::DrawCategory() {
    auto& queue = CategoriasEmbaralhadas_;
    while (queue.empty() || !queue.front()) queue = Shuffled(Content->Categorias);
    return TakeFirst(queue);
}

}  // namespace Velkor::Quillo::Domain
