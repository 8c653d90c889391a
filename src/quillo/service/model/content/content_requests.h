#pragma once

#include <string>

#include "quillo/service/model/conversion.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {
class Categoria;
class CategoriaJogavel;
class CategoriaResposta;
class LanguageContent;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Request {

/// The version of one language's content that the device holds.
struct VersaoPorIdioma : IDataModel {
    REFLECTED(VersaoPorIdioma);
    VersaoPorIdioma() = default;
    /// For a language of which the device holds nothing.
    explicit VersaoPorIdioma(const Ref<Tamsel::Pellum::ILanguage>& language);
    explicit VersaoPorIdioma(const Ref<Domain::LanguageContent>& languageContent);

    std::string Language;
    int Version = 1;
};

struct HintRequest : IDataModel {
    REFLECTED(HintRequest);
    HintRequest() = default;
    explicit HintRequest(const Ref<Domain::Categoria>& categoria, std::string contains = {});

    Guid Categoria;
    /// The player's own answer, once the round has been played.
    std::string Contains;
};

/// Asks for the hints of some categories and one letter.
struct HintListRequest : IDataModel {
    REFLECTED(HintListRequest);
    HintListRequest() = default;
    HintListRequest(std::string letra, const Ref<Domain::Categoria>& categoria);
    HintListRequest(std::string letra, const std::vector<Ref<Domain::Categoria>>& categorias);
    HintListRequest(std::string letra, const std::vector<Ref<Domain::CategoriaJogavel>>& categorias);
    HintListRequest(std::string letra, const std::vector<Ref<Domain::CategoriaResposta>>& categorias);

    std::vector<Ref<HintRequest>> Categorias;
    std::string Letra;
};

}  // namespace Velkor::Quillo::Service::Model::Request
