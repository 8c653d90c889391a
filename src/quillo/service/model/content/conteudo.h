#pragma once

#include <string>

#include "quillo/domain/content/language_content.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Domain {
class Hint;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Response {

struct Categoria : IApiModel {
    REFLECTED(Categoria);
    Ref<Domain::Categoria> ToDomain() const;

    Guid Id;
    std::string Nome;
    std::string Descricao;
    int Peso = 0;
    int LevelUnlock = 0;
    bool OneWord = false;
    Domain::DificuldadeCategoria Dificuldade{};
};

struct Tema : IApiModel {
    REFLECTED(Tema);
    Ref<Domain::Tema> ToDomain() const;

    Guid Id;
    ModelList<Categoria> Categorias;
    std::optional<std::string> Name;
    std::optional<std::string> IconeUrl;
};

struct PesoPorLetra : IApiModel {
    REFLECTED(PesoPorLetra);
    Ref<Domain::PesoPorLetra> ToDomain() const;

    std::string Letra;
    int Peso = 0;
};

struct ConteudoPorIdioma : IApiModel {
    REFLECTED(ConteudoPorIdioma);
    Ref<Domain::LanguageContentUpdate> ToDomain() const;

    std::string Language;
    int Version = 0;
    ModelList<Tema> Temas;
    std::optional<std::vector<std::string>> Letras;
    ModelList<PesoPorLetra> LetrasComPeso;
};

/// The languages that have newer content than the device holds.
struct ConteudoPorIdiomaList : IApiModel {
    REFLECTED(ConteudoPorIdiomaList);
    std::vector<Ref<Domain::LanguageContentUpdate>> ToDomain() const;

    ModelList<Response::ConteudoPorIdioma> ConteudoPorIdioma{std::in_place};
};

struct CategoriaComHint : IApiModel {
    REFLECTED(CategoriaComHint);
    Ref<Domain::Hint> ToDomain() const;

    Guid Categoria;
    std::optional<std::string> TextoHint;
    std::optional<std::string> TextoCompleto;
};

struct CategoriaComHintList : IApiModel {
    REFLECTED(CategoriaComHintList);
    std::vector<Ref<Domain::Hint>> ToDomain() const;

    ModelList<CategoriaComHint> Hints;
};

}  // namespace Velkor::Quillo::Service::Model::Response
