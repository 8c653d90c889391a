#pragma once

#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

/// The stored note of whether the server has matches against bots scheduled for this player.
class BotCadastro : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(BotCadastro);

    BotCadastro();

    void Cadastrar() { Cadastrado = true; }
    void Descadastrar() { Cadastrado = false; }

    bool Cadastrado = false;
};

using IBotCadastro = BotCadastro;

}  // namespace Velkor::Quillo::Domain
