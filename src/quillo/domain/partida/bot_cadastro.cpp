/*
 * Gives a newly made record its own id; Cadastrado starts out false.
 */
#include "quillo/domain/partida/bot_cadastro.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(BotCadastro, (), Id, Cadastrado);

BotCadastro::BotCadastro() {
    Id = Guid::NewGuid();
}

}  // namespace Velkor::Quillo::Domain
