#include "quillo/service/model/content/conteudo.h"

#include "base/field_table.h"
#include "quillo/domain/partida/categoria_jogavel.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(Categoria, (), Id, Nome, Descricao, Peso, LevelUnlock, OneWord, Dificuldade);
FIELD_TABLE(Tema, (), Id, Categorias, Name, IconeUrl);
FIELD_TABLE(PesoPorLetra, (), Letra, Peso);
FIELD_TABLE(ConteudoPorIdioma, (), Language, Version, Temas, Letras, LetrasComPeso);
FIELD_TABLE(ConteudoPorIdiomaList, (), ConteudoPorIdioma);
FIELD_TABLE(CategoriaComHint, (), Categoria, TextoHint, TextoCompleto);
FIELD_TABLE(CategoriaComHintList, (), Hints);

Ref<Domain::Categoria> Categoria::ToDomain() const {
    return New<Domain::Categoria>(Id, Nome, Descricao, Peso, LevelUnlock, OneWord, Dificuldade);
}

Ref<Domain::Tema> Tema::ToDomain() const {
    return New<Domain::Tema>(Id, Required(IconeUrl, "iconUrl"), Required(Name, "name"), ToDomainList(Categorias));
}

Ref<Domain::PesoPorLetra> PesoPorLetra::ToDomain() const {
    return New<Domain::PesoPorLetra>(Letra, Peso);
}

Ref<Domain::LanguageContentUpdate> ConteudoPorIdioma::ToDomain() const {
    return New<Domain::LanguageContentUpdate>(Language, Version, ToDomainList(Temas), Required(Letras, "letras"),
                                              ToDomainList(LetrasComPeso));
}

std::vector<Ref<Domain::LanguageContentUpdate>> ConteudoPorIdiomaList::ToDomain() const {
    return ToDomainList(ConteudoPorIdioma);
}

Ref<Domain::Hint> CategoriaComHint::ToDomain() const {
    return New<Domain::Hint>(Categoria, Required(TextoHint, "textoHint"), Required(TextoCompleto, "textoCompleto"));
}

std::vector<Ref<Domain::Hint>> CategoriaComHintList::ToDomain() const {
    return ToDomainList(Hints);
}

}  // namespace Velkor::Quillo::Service::Model::Response
