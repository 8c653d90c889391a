/*
 * Ties each purchasable help to its cost and type, and gathers the helps in one table with a field
 * for each. Missing values are refused during construction, so code that reads a price needs no
 * null test as long as nobody reassigns the public fields.
 */
#include "quillo/domain/config/power_up_config.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

// The derived letter reveal passes through these checks too, but its additional cost is stored
// unchecked.
PowerUp::PowerUp(Ref<Domain::Custo> custo, PowerupType tipo)
    : Custo(NotNull(custo, "custo")), Tipo(Known(tipo, "tipo")) {}

// All parameters have the same type, so only their position decides which help gets which price.
PowerUpConfig::PowerUpConfig(Ref<PowerUp> sortearTodasCategorias, Ref<PowerUp> sortearCategoria,
                             Ref<PowerUp> girarRoleta, Ref<PowerUp> dica, Ref<PowerUp> revelarResposta,
                             Ref<PowerUp> dicaPalavraSecreta, Ref<PowerUp> dicaConsensus, Ref<PowerUp> tamanhoResposta,
                             Ref<PowerUp> sortearCategoriaPalavraSecreta, Ref<PowerUp> dicaMarathon)
    : SortearTodasCategorias(NotNull(std::move(sortearTodasCategorias), "sortearTodasCategorias")),
      SortearCategoria(NotNull(std::move(sortearCategoria), "sortearCategoria")),
      GirarRoleta(NotNull(std::move(girarRoleta), "girarRoleta")),
      Dica(NotNull(std::move(dica), "dica")),
      RevelarResposta(NotNull(std::move(revelarResposta), "revelarResposta")),
      OrdenacaoPalavras(NotNull(std::move(dicaPalavraSecreta), "dicaPalavraSecreta")),
      DicaConsensus(NotNull(std::move(dicaConsensus), "dicaConsensus")),
      TamanhoResposta(NotNull(std::move(tamanhoResposta), "tamanhoResposta")),
      SortearCategoriaPalavraSecreta(
          NotNull(std::move(sortearCategoriaPalavraSecreta), "sortearCategoriaPalavraSecreta")),
      DicaMarathon(NotNull(std::move(dicaMarathon), "dicaMarathon")) {}

}  // namespace Velkor::Quillo::Domain
