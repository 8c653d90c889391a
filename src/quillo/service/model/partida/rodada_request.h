#pragma once

#include <string>

#include "base/time_span.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/partida/resposta.h"
#include "quillo/service/model/custo/custo.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {
class CategoriaJogavel;
class Partida;
class PlayerIdentificavel;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Request {

struct RespostaRequest : IDataModel {
    REFLECTED(RespostaRequest);
    RespostaRequest() = default;
    explicit RespostaRequest(const Ref<Domain::CategoriaJogavel>& categoriaJogavel);

    Guid Categoria;
    std::string Resposta;
};

/// A played round. The server learns of a match made on the device through the first of these.
struct RodadaRequest : IDataModel {
    REFLECTED(RodadaRequest);
    RodadaRequest() = default;
    /// A bot, if given, takes the opponent's place.
    RodadaRequest(const Ref<Domain::Partida>& partida, const Ref<Domain::PlayerIdentificavel>& bot);

    Domain::GameMode GameMode{};
    std::string Letra;
    TimeSpan Tempo;
    std::vector<Ref<RespostaRequest>> Respostas;
    Guid Partida;
    Guid Rodada;
    Guid Oponente;
    std::string Lang;
    std::vector<Ref<Response::Custo>> Despesas;
    int LetrasTrocadas = 0;
    int CategoriasTrocadas = 0;
    int HintsUtilizadas = 0;
};

/// The wish for a random opponent.
struct PartidaRandomConfig : IDataModel {
    REFLECTED(PartidaRandomConfig);
    PartidaRandomConfig() = default;
    PartidaRandomConfig(const Ref<Tamsel::Pellum::ILanguage>& language, Domain::GameMode mode);

    std::string Lang;
    Domain::GameMode Mode{};
};

/// Asks for a word of a given verdict.
struct RespostaOfertadaRequest : IDataModel {
    REFLECTED(RespostaOfertadaRequest);
    RespostaOfertadaRequest() = default;
    RespostaOfertadaRequest(Guid categoria, std::string letra, Domain::Resultado resultado)
        : Categoria(categoria), Letra(std::move(letra)), Resultado(resultado) {}

    Guid Categoria;
    std::string Letra;
    Domain::Resultado Resultado{};
};

}  // namespace Velkor::Quillo::Service::Model::Request
