/*
 * Supplies a marathon run with letters and categories from two shuffled queues. The constructor
 * fills both with the easy items in front, each draw takes from the head, and an empty queue is
 * refilled from the full content without that preference. SortearRodada joins a letter and a
 * category into a word and notes the category, so that the recorder callback can later be told
 * what was drawn.
 */
#include "quillo/domain/marathon/marathon_rodada_setup.h"

#include "quillo/domain/content/categoria.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/drawing/gameplay_extensions.h"
#include "quillo/domain/util/checks.h"
#include "quillo/domain/util/draw_queue.h"

namespace Velkor::Quillo::Domain {

MarathonConteudo::MarathonConteudo(std::vector<std::string> letras, std::vector<std::string> letrasFaceisDisponiveis,
                                   std::vector<Guid> categoriasFaceis, std::string language)
    : Letras(std::move(letras)),
      LetrasFaceisDisponiveis(std::move(letrasFaceisDisponiveis)),
      CategoriasFaceis(std::move(categoriasFaceis)),
      Language(NotBlank(std::move(language), "language")) {}

MarathonRodada::MarathonRodada(std::string letra, int numero, Ref<Domain::Categoria> categoria)
    : Rodada(std::move(letra), numero), Categoria(std::move(categoria)) {
    // Tests the member, since the parameter of nearly the same name has been moved from.
    if (!Categoria) throw ArgumentError("Category cannot be null!");
}

MarathonRodadaSetup::MarathonRodadaSetup(Ref<Tamsel::Pellum::ILanguage> language,
                                         Ref<Domain::LanguageContent> languageContent,
                                         Ref<IMarathonConteudo> marathonConteudo,
                                         Ref<LocalCategoryInfoMap> categoriesLocalInfo,
                                         CategoriesRecorder updatePesoCategorias)
    : Language(NotNull(std::move(language), "language")),
      LanguageContent(NotNull(std::move(languageContent), "languageContent")),
      MarathonConteudo(NotNull(std::move(marathonConteudo), "marathonConteudo")),
      CategoriesLocalInfo_(NotNull(std::move(categoriesLocalInfo), "categoriesLocalInfo")),
      UpdateCategoriesLocalInfo_(NotNull(std::move(updatePesoCategorias), "updatePesoCategorias")) {
    // Must come last, as it reads the content and the weights stored above.
    QueueEasyOnesFirst();
}

// Easy items are shuffled among themselves and the rest follow: with letters A, B, C, D and easy
// letters B, D, the queue may be D, B, C, A. Easy category ids that the language lacks have no
// effect, because the filter runs over the language's own categories.
void MarathonRodadaSetup::QueueEasyOnesFirst() {
    const auto isEasy = [&](const auto& item) { return Lists::Contains(MarathonConteudo->CategoriasFaceis, item->Id); };
    const auto categories = LanguageContent->GetAllCategories();
    CategoriasEmbaralhadas_ = GameplayExtensions::ShuffleDeCategorias(Lists::Where(categories, isEasy));
    for (const auto& category : GameplayExtensions::ShuffleDeCategoriasComPeso(categories, CategoriesLocalInfo_)) {
        // The weighted shuffle covers all categories, so the easy ones, already queued, are left
        // out here.
        if (!isEasy(category)) CategoriasEmbaralhadas_.push_back(category);
    }

    LetrasEmbaralhadas_ = Shuffled(MarathonConteudo->LetrasFaceisDisponiveis);
    for (const std::string& letter : Shuffled(MarathonConteudo->Letras)) {
        // The check sees letters added by this loop too, so a letter listed twice in Letras is not
        // added twice.
        if (!Lists::Contains(LetrasEmbaralhadas_, letter)) LetrasEmbaralhadas_.push_back(letter);
    }
}

bool MarathonRodadaSetup::CanDraw() const {
    return !MarathonConteudo->Letras.empty() && !LanguageContent->GetAllCategories().empty();
}

std::string MarathonRodadaSetup::GetNextRandomLetter() {
    // Each refill is a new shuffle, so the last letter of one round can also open the next.
    if (LetrasEmbaralhadas_.empty()) LetrasEmbaralhadas_ = Shuffled(MarathonConteudo->Letras);
    if (LetrasEmbaralhadas_.empty()) throw InvalidOperationError("The marathon has no letter to draw.");
    return TakeFirst(LetrasEmbaralhadas_);
}

Ref<Categoria> MarathonRodadaSetup::GetNextRandomCategory() {
    auto& queue = CategoriasEmbaralhadas_;
    if (!queue.empty()) return TakeFirst(queue);

    const auto categories = LanguageContent->GetAllCategories();
    if (categories.empty()) throw InvalidOperationError("The marathon has no category to draw.");
    // Uses the weights as they are at the refill, not those from the start of the run.
    queue = GameplayExtensions::ShuffleDeCategoriasComPeso(categories, CategoriesLocalInfo_);
    // A long run can wear every weight down to nothing, and the next one must still have words.
    if (queue.empty()) queue = GameplayExtensions::ShuffleDeCategorias(categories);
    return TakeFirst(queue);
}

Ref<MarathonRodada> MarathonRodadaSetup::SortearRodada(int rodadaAtualNumero, bool manterConfiguracoes) {
    // The first call must pass false: until a draw, Categoria is null and MarathonRodada would
    // throw. A kept word is not added to CategoriasSorteadas again.
    if (!manterConfiguracoes) {
        Letra = GetNextRandomLetter();
        Categoria = GetNextRandomCategory();
        CategoriasSorteadas.push_back(Categoria);
    }
    return New<MarathonRodada>(Letra, rodadaAtualNumero, Categoria);
}

void MarathonRodadaSetup::UpdateLocalInfoCategoriasSorteadas() const {
    // Hands over everything drawn since construction; the list is not emptied, so a second call
    // includes the earlier categories again.
    UpdateCategoriesLocalInfo_(LanguageContent->Language, CategoriasSorteadas);
}

}  // namespace Velkor::Quillo::Domain
