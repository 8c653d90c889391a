#pragma once

#include <string>
#include <vector>

#include "quillo/domain/content/categoria.h"

namespace Velkor::Quillo::Domain {

class LanguageContent;

/// A group of categories.
class Tema : public Tamsel::DataMapper::IAggregate {
public:
    REFLECTED(Tema);

    Tema() = default;
    Tema(Guid id, std::string iconUrl, std::string name, std::vector<Ref<Categoria>> categorias);

    std::string IconUrl;
    std::string Name;
    std::vector<Ref<Categoria>> Categories;
};

/// A letter with its drawing weight; 0 marks a hard letter, which the biased roulette avoids.
class PesoPorLetra : public Tamsel::DataMapper::IValueObject {
public:
    REFLECTED(PesoPorLetra);

    PesoPorLetra() = default;
    PesoPorLetra(std::string letra, int peso);

    std::string Letra;
    int Peso = 0;
};

/// One language's content as the server sent it.
class LanguageContentUpdate {
public:
    LanguageContentUpdate(std::string language, int version, std::vector<Ref<Tema>> temas,
                          std::vector<std::string> letras, std::vector<Ref<PesoPorLetra>> letrasComPeso);

    Ref<LanguageContent> ToLanguageContent() const;
    std::vector<Ref<Categoria>> GetAllCategories() const;

    std::string Language;
    int Version;
    std::vector<Ref<Tema>> Temas;
    std::vector<std::string> Letras;
    std::vector<Ref<PesoPorLetra>> LetrasComPeso;
};

/// What the rounds of one language are drawn from, stored in the newest version received.
class LanguageContent : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(LanguageContent);

    LanguageContent();
    LanguageContent(std::string lang, int version, std::vector<Ref<Tema>> temas, std::vector<std::string> letras,
                    std::vector<Ref<PesoPorLetra>> letrasComPeso);

    /// Refuses a version that is not newer, unless it is forced.
    void UpdateContent(const Ref<LanguageContentUpdate>& contentUpdate, bool forceUpdate);
    /// Theme by theme; a category that two themes list is there twice.
    std::vector<Ref<Categoria>> GetAllCategories() const;
    /// Null when no theme holds it.
    Ref<Categoria> FindCategoria(Guid id) const;
    /// Those of the given letters that have a weight, in the content's order.
    std::vector<std::string> FiltrarLetrasFaceis(const std::vector<std::string>& letrasDisponiveis) const;

    /// The language's code.
    std::string Language;
    int Version = 0;
    std::vector<Ref<Tema>> Temas;
    std::vector<std::string> Letras;
    std::vector<Ref<PesoPorLetra>> LetrasComPeso;
};

using ITema = Tema;
using IPesoPorLetra = PesoPorLetra;
using ILanguageContentUpdate = LanguageContentUpdate;
using ILanguageContent = LanguageContent;

}  // namespace Velkor::Quillo::Domain
