#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "base/guid.h"
#include "quillo/domain/drawing/categories_config.h"
#include "quillo/domain/partida/rodada.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {

class Categoria;
class LanguageContent;

/// The letters of a language's marathon, and the easy letters and categories with which a run begins.
class MarathonConteudo {
public:
    MarathonConteudo(std::vector<std::string> letras, std::vector<std::string> letrasFaceisDisponiveis,
                     std::vector<Guid> categoriasFaceis, std::string language);

    std::vector<std::string> Letras;
    std::vector<std::string> LetrasFaceisDisponiveis;
    std::vector<Guid> CategoriasFaceis;
    std::string Language;
};
using IMarathonConteudo = MarathonConteudo;

/// One word to answer in a run.
class MarathonRodada : public Rodada {
public:
    MarathonRodada(std::string letra, int numero, Ref<Domain::Categoria> categoria);

    Ref<Domain::Categoria> Categoria;
};
using IMarathonRodada = MarathonRodada;

/// Draws the letters and categories of one run: the easy ones first, then all of them, over and over.
class MarathonRodadaSetup {
public:
    /// Takes a language's code and the categories that were shown.
    using CategoriesRecorder = Action<const std::string&, const std::vector<Ref<Domain::Categoria>>&>;

    MarathonRodadaSetup(Ref<Tamsel::Pellum::ILanguage> language, Ref<Domain::LanguageContent> languageContent,
                        Ref<IMarathonConteudo> marathonConteudo, Ref<LocalCategoryInfoMap> categoriesLocalInfo,
                        CategoriesRecorder updatePesoCategorias);

    /// False for content without a letter or without a category, from which no run can be played: the draws then throw
    /// InvalidOperationError.
    bool CanDraw() const;

    std::string GetNextRandomLetter();
    /// With `manterConfiguracoes` the word keeps the current letter and category.
    Ref<MarathonRodada> SortearRodada(int rodadaAtualNumero, bool manterConfiguracoes);
    /// Lowers the weights of the categories drawn so far.
    void UpdateLocalInfoCategoriasSorteadas() const;

    Ref<Tamsel::Pellum::ILanguage> Language;
    Ref<Domain::LanguageContent> LanguageContent;
    Ref<IMarathonConteudo> MarathonConteudo;
    Ref<Domain::Categoria> Categoria;
    std::string Letra;
    std::vector<Ref<Domain::Categoria>> CategoriasSorteadas;

private:
    void QueueEasyOnesFirst();
    Ref<Domain::Categoria> GetNextRandomCategory();

    std::vector<std::string> LetrasEmbaralhadas_;
    std::vector<Ref<Domain::Categoria>> CategoriasEmbaralhadas_;
    Ref<LocalCategoryInfoMap> CategoriesLocalInfo_;
    CategoriesRecorder UpdateCategoriesLocalInfo_;
};
using IMarathonRodadaSetup = MarathonRodadaSetup;

}  // namespace Velkor::Quillo::Domain
