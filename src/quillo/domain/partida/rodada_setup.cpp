/*
 * Takes a round from its first draw of categories to a playable round. The constructor draws at
 * once; later draws replace all of the categories or one of them, a letter is set, and
 * ConcluirRoundSetup reports what was shown and builds the round. It throws if no letter has been
 * set by then. The content object that supplies the draws is held by reference, and the handler
 * may pass the same one to the next set-up.
 */
#include "quillo/domain/partida/rodada_setup.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/logging.h"
#include "quillo/domain/partida/rodada_jogavel.h"

namespace Velkor::Quillo::Domain {

RodadaSetup::RodadaSetup(Ref<Domain::RodadaConteudo> rodadaConteudo, int roundNumber, int playerLevel,
                         bool considerPlayerLevel, ShownCategoriesCallback updateInfoCategorias, bool tutorial,
                         DificuldadeCategoria dificuldade)
    : RodadaConteudo(std::move(rodadaConteudo)),
      Numero(AtLeast(roundNumber, 1, "roundNumber")),
      Tutorial(tutorial),
      Dificuldade(dificuldade),
      UpdateInfoCategorias_(std::move(updateInfoCategorias)),
      PlayerLevel_(playerLevel),
      ConsiderPlayerLevel_(considerPlayerLevel) {
    Log::I(this, Strings::Format("Nova rodada criada. Número: {0}; Onboarding? {1}; Dificuldade das categorias: {2}",
                                 Numero, Tutorial, Dificuldade));
    // Runs in the body because the draw reads the content, the level fields and the difficulty,
    // which must all be initialised first.
    SortearTodasCategorias();
}

// Replaces the whole choice but only adds to CategoriasVistas, so categories from earlier draws
// remain there for the final report.
std::vector<Ref<Categoria>> RodadaSetup::SortearTodasCategorias() {
    CategoriasEscolhidas =
        RodadaConteudo->GetCategorias(CategoriesPerRound, PlayerLevel_, ConsiderPlayerLevel_, Dificuldade);
    Lists::Append(CategoriasVistas, CategoriasEscolhidas);
    return CategoriasEscolhidas;
}

Ref<Categoria> RodadaSetup::RessortearCategoria(Ref<Categoria> categoria) {
    const int position = Lists::IndexOf(CategoriasEscolhidas, categoria);
    // Thrown before the draw, so a category that is not currently chosen leaves the set-up
    // unchanged.
    if (position < 0) throw ArgumentOutOfRangeError("Category not in categorias escolhidas");
    // Passes Unknown instead of Dificuldade, so a forced difficulty does not apply to a single
    // redraw.
    Ref<Categoria> drawn =
        RodadaConteudo->GetCategorias(1, PlayerLevel_, ConsiderPlayerLevel_, DificuldadeCategoria::Unknown).front();
    Lists::At(CategoriasEscolhidas, position) = drawn;
    // A category that was shown earlier can come up again, and is not listed a second time here.
    if (!Lists::Contains(CategoriasVistas, drawn)) CategoriasVistas.push_back(drawn);
    return drawn;
}

void RodadaSetup::SetCurrentLetter(const std::string& letra) {
    if (!Lists::Contains(RodadaConteudo->LanguageContent->Letras, letra)) {
        throw ArgumentOutOfRangeError("New letter not in list of current language");
    }
    // Must be compared before Letra is overwritten, otherwise the two would always match. Landing
    // on A, then A, then B leaves the flag true after the second spin and false after the third.
    NextRespinFree = letra == Letra;
    Letra = letra;
}

Ref<RodadaJogavel> RodadaSetup::ConcluirRoundSetup() {
    if (Letra.empty()) throw InvalidOperationError("Can't create round without a letter");
    auto categorias = Lists::Select(CategoriasEscolhidas, &Categoria::ToCategoriaJogavel);
    UpdateInfoCategorias_(RodadaConteudo->LanguageContent->Language, CategoriasVistas);
    return New<RodadaJogavel>(Letra, Numero, std::move(categorias), Despesas, Tutorial);
}

Ref<RodadaSetup> RodadaSetupHandler::CreateRodadaSetup(Ref<ILanguage> language, Ref<LanguageContent> languageContent,
                                                       Ref<LocalCategoryInfoMap> categoriesLocalInfo,
                                                       LetterSource getShuffledLetters,
                                                       ShownCategoriesCallback updateInfoLocalCategorias,
                                                       int roundNumber, int playerLevel, bool considerPlayerLevel,
                                                       bool tutorial, DificuldadeCategoria dificuldade) {
    // The stored content is kept only if it exists, a difficulty is forced and the language is the
    // same. In that case the content, local info and letter source passed to this call are not
    // used.
    const bool keepsPools =
        RodadaConteudo_ && dificuldade != DificuldadeCategoria::Unknown && RodadaConteudo_->Language->Equals(language);
    if (!keepsPools)
        RodadaConteudo_ = New<RodadaConteudo>(language, languageContent, categoriesLocalInfo, getShuffledLetters);
    return New<RodadaSetup>(RodadaConteudo_, roundNumber, playerLevel, considerPlayerLevel, updateInfoLocalCategorias,
                            tutorial, dificuldade);
}

}  // namespace Velkor::Quillo::Domain
