/*
 * Holds one language's themes, letters and letter weights, and replaces them when another set
 * arrives. An update either becomes a new content through ToLanguageContent or goes into an
 * existing one through UpdateContent, which keeps that object's Id. Categories have no list of
 * their own: both classes gather them from the themes on each request, so lookups follow the
 * current Temas.
 */
#include "quillo/domain/content/language_content.h"

#include "base/field_table.h"
#include "base/format.h"
#include "base/lists.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

namespace {

// Copies references, not categories, so a change made through the result also shows in the theme.
std::vector<Ref<Categoria>> CategoriesOf(const std::vector<Ref<Tema>>& temas) {
    std::vector<Ref<Categoria>> categorias;
    for (const Ref<Tema>& tema : temas) Lists::Append(categorias, tema->Categories);
    return categorias;
}

}  // namespace

FIELD_TABLE(Tema, (), Id, IconUrl, Name, (Categories, "_categories"));
FIELD_TABLE(PesoPorLetra, (), Letra, Peso);
FIELD_TABLE(LanguageContent, (), Id, Language, Version, (Temas, "_temas"), (Letras, "_letras"),
            (LetrasComPeso, "_letrasComPeso"));

Tema::Tema(Guid id, std::string iconUrl, std::string name, std::vector<Ref<Categoria>> categorias)
    : IconUrl(std::move(iconUrl)), Name(std::move(name)), Categories(std::move(categorias)) {
    Id = id;
}

PesoPorLetra::PesoPorLetra(std::string letra, int peso)
    : Letra(NotBlank(std::move(letra), "Letra can't be null or empty")),
      Peso(NotNegative(peso, "Peso can't be less than 0")) {}

LanguageContentUpdate::LanguageContentUpdate(std::string language, int version, std::vector<Ref<Tema>> temas,
                                             std::vector<std::string> letras,
                                             std::vector<Ref<PesoPorLetra>> letrasComPeso)
    : Language(NotEmpty(std::move(language), "Language can't be null or empty")),
      Version(AtLeast(version, 1, "version")),
      Temas(std::move(temas)),
      Letras(std::move(letras)),
      LetrasComPeso(std::move(letrasComPeso)) {}

// The new content gets its own Id but shares the theme and weight objects with this update.
Ref<LanguageContent> LanguageContentUpdate::ToLanguageContent() const {
    return New<LanguageContent>(Language, Version, Temas, Letras, LetrasComPeso);
}

std::vector<Ref<Categoria>> LanguageContentUpdate::GetAllCategories() const {
    return CategoriesOf(Temas);
}

// Version stays 0 here, so an update built with version 1 is already new enough for UpdateContent.
LanguageContent::LanguageContent() {
    Id = Guid::NewGuid();
}

LanguageContent::LanguageContent(std::string lang, int version, std::vector<Ref<Tema>> temas,
                                 std::vector<std::string> letras, std::vector<Ref<PesoPorLetra>> letrasComPeso)
    : Language(NotBlank(std::move(lang), "Lang can't be null or empty")),
      Version(AtLeast(version, 1, "Version must be greater than 0")),
      Temas(std::move(temas)),
      Letras(std::move(letras)),
      LetrasComPeso(std::move(letrasComPeso)) {
    Id = Guid::NewGuid();
}

void LanguageContent::UpdateContent(const Ref<LanguageContentUpdate>& contentUpdate, bool forceUpdate) {
    NotNull(contentUpdate, "contentUpdate");
    // An equal version is refused too: with 4 stored, 3 and 4 throw and 5 passes. Forcing skips
    // the comparison, so Version may go down. The throw comes before any field has changed.
    if (contentUpdate->Version <= Version && !forceUpdate) {
        throw ArgumentOutOfRangeError(Strings::Format("New version ({0}) must be greater than previous version ({1}",
                                                      contentUpdate->Version, Version));
    }
    // Language is neither changed nor compared, so the caller has to match the update to the
    // content.
    Version = contentUpdate->Version;
    Temas = contentUpdate->Temas;
    Letras = contentUpdate->Letras;
    LetrasComPeso = contentUpdate->LetrasComPeso;
}

std::vector<Ref<Categoria>> LanguageContent::GetAllCategories() const {
    return CategoriesOf(Temas);
}

Ref<Categoria> LanguageContent::FindCategoria(Guid id) const {
    // Searches a freshly gathered list; when two themes hold the same id, the earlier theme's
    // entry wins.
    return Lists::FirstOrDefault(GetAllCategories(), [id](const auto& categoria) { return categoria->Id == id; });
}

std::vector<std::string> LanguageContent::FiltrarLetrasFaceis(const std::vector<std::string>& letrasDisponiveis) const {
    std::vector<std::string> faceis;
    for (const Ref<PesoPorLetra>& letra : LetrasComPeso) {
        // With weights A 3, K 0, B 1 and the given letters B, K, A, the result is A, B.
        if (letra->Peso > 0 && Lists::Contains(letrasDisponiveis, letra->Letra)) faceis.push_back(letra->Letra);
    }
    return faceis;
}

}  // namespace Velkor::Quillo::Domain
