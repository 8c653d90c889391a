#include "quillo/service/model/content/content_requests.h"

#include "base/field_table.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/partida/categoria_jogavel.h"
#include "quillo/domain/partida/rodada_resultado.h"

namespace Velkor::Quillo::Service::Model::Request {

FIELD_TABLE(VersaoPorIdioma, (), Language, Version);
FIELD_TABLE(HintRequest, (), Categoria, Contains);
FIELD_TABLE(HintListRequest, (), Categorias, Letra);

VersaoPorIdioma::VersaoPorIdioma(const Ref<Tamsel::Pellum::ILanguage>& language)
    : Language(language->Code), Version(0) {}

VersaoPorIdioma::VersaoPorIdioma(const Ref<Domain::LanguageContent>& languageContent)
    : Language(languageContent->Language), Version(languageContent->Version) {}

HintRequest::HintRequest(const Ref<Domain::Categoria>& categoria, std::string contains)
    : Categoria(NotNull(categoria, "categoria")->Id), Contains(std::move(contains)) {}

HintListRequest::HintListRequest(std::string letra, const Ref<Domain::Categoria>& categoria)
    : Categorias{New<HintRequest>(categoria)}, Letra(std::move(letra)) {}

HintListRequest::HintListRequest(std::string letra, const std::vector<Ref<Domain::Categoria>>& categorias)
    : Letra(std::move(letra)) {
    for (const auto& categoria : categorias) Categorias.push_back(New<HintRequest>(categoria));
}

HintListRequest::HintListRequest(std::string letra, const std::vector<Ref<Domain::CategoriaJogavel>>& categorias)
    : Letra(std::move(letra)) {
    for (const auto& categoria : categorias) Categorias.push_back(New<HintRequest>(categoria));
}

HintListRequest::HintListRequest(std::string letra, const std::vector<Ref<Domain::CategoriaResposta>>& categorias)
    : Letra(std::move(letra)) {
    for (const auto& categoria : categorias)
        Categorias.push_back(New<HintRequest>(categoria, categoria->RespostaPlayer->Texto()));
}

}  // namespace Velkor::Quillo::Service::Model::Request
