#include "quillo/service/model/config/global_config.h"

#include "base/field_table.h"
#include "quillo/service/model/config/game_mode_config.h"
#include "quillo/service/model/custo/custo.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(VidasConfig, (), Cooldown, Maximo, ValorInicial);
FIELD_TABLE(PowerUp, (), Custo);
FIELD_TABLE(PowerUpConfig, (), SortearTodasCategorias, SortearCategoria, GirarRoleta, Dica,
            SortearCategoriaPalavraSecreta, RevelarResposta, OrdenacaoPalavras, DicaConsensus, TamanhoResposta);
FIELD_TABLE(RateAppConfig, (), Enabled, Rodadas);
FIELD_TABLE(HomeConfig, (), Home);
FIELD_TABLE(AttributionGameConfig, (), InstallAppId);
FIELD_TABLE(ModalIapConfig, (), Enabled, RepeteMes, FrequenciaEmDias, DiaInicial);
FIELD_TABLE(GlobalConfig, (), CoinsIniciais, MinLevelCardsHome, LevelTutorialEventos, Vidas, PowerUp, RateApp, ZenMode,
            Home, AttributionGame, ModalIap);

Ref<Domain::VidasConfig> VidasConfig::ToDomain() const {
    return New<Domain::VidasConfig>(Cooldown, Maximo, ValorInicial);
}

Ref<Domain::PowerUp> PowerUp::ToDomain(Domain::PowerupType tipo) const {
    // The type comes from the caller, so one received price can serve several power-up types.
    return New<Domain::PowerUp>(Custo->ToDomain(), tipo);
}

namespace {

/// A null entry reaches the domain as a missing power-up, which it refuses by name.
Ref<Domain::PowerUp> ToDomainIfSet(const Ref<PowerUp>& entry, Domain::PowerupType tipo) {
    return entry ? entry->ToDomain(tipo) : nullptr;
}

}  // namespace

// Builds ten domain power-ups from nine received entries, as Dica is converted twice: once as Dica
// and once as DicaMarathon. The list is positional and follows the domain struct, not the field
// table: SortearCategoriaPalavraSecreta is fifth in the table but ninth here. The entries share
// one type, so a misplaced line still compiles and puts a price in the wrong slot.
Ref<Domain::PowerUpConfig> PowerUpConfig::ToDomain() const {
    using Domain::PowerupType;
    // A braced list converts the entries in order, so the first bad one is the one reported.
    return New<Domain::PowerUpConfig>(Domain::PowerUpConfig{
        ToDomainIfSet(SortearTodasCategorias, PowerupType::SortearTodasCategorias),
        ToDomainIfSet(SortearCategoria, PowerupType::SortearCategoria),
        ToDomainIfSet(GirarRoleta, PowerupType::GirarRoleta),
        ToDomainIfSet(Dica, PowerupType::Dica),
        ToDomainIfSet(RevelarResposta, PowerupType::RevelarResposta),
        ToDomainIfSet(OrdenacaoPalavras, PowerupType::OrdenarPalavras),
        ToDomainIfSet(DicaConsensus, PowerupType::PowerupConsensusHint),
        ToDomainIfSet(TamanhoResposta, PowerupType::PowerupConsensusSize),
        ToDomainIfSet(SortearCategoriaPalavraSecreta, PowerupType::SortearCategoriaPalavraSecreta),
        ToDomainIfSet(Dica, PowerupType::DicaMarathon),
    });
}

Ref<Domain::RateAppConfig> RateAppConfig::ToDomain() const {
    // Required unwraps the optional list and reports a missing one under the name "rodadas".
    return New<Domain::RateAppConfig>(Enabled, Required(Rodadas, "rodadas"));
}

Ref<Domain::HomeConfig> HomeConfig::ToDomain() const {
    return New<Domain::HomeConfig>();
}

Ref<Domain::AttributionGameConfig> AttributionGameConfig::ToDomain() const {
    return New<Domain::AttributionGameConfig>(InstallAppId);
}

Ref<Domain::ModalIapConfig> ModalIapConfig::ToDomain() const {
    return New<Domain::ModalIapConfig>(Enabled, RepeteMes, FrequenciaEmDias, DiaInicial);
}

Ref<Domain::GlobalConfig> GlobalConfig::ToDomain() const {
    // The nested sections are function arguments, so C++ does not fix the order in which they are
    // converted. With two bad sections, either error may surface first, unlike in the braced list
    // of PowerUpConfig. ZenMode uses the plain unlockable model, so its mode is named here.
    return New<Domain::GlobalConfig>(CoinsIniciais, MinLevelCardsHome, LevelTutorialEventos, Vidas->ToDomain(),
                                     PowerUp->ToDomain(), RateApp->ToDomain(), ZenMode->ToDomain(Domain::GameMode::Zen),
                                     Home->ToDomain(), AttributionGame->ToDomain(), ModalIap->ToDomain());
}

}  // namespace Velkor::Quillo::Service::Model::Response
