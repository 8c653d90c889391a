#pragma once

#include "quillo/domain/partida/partida.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

/// Decides when to ask the player for a rating.
class IRateAppService : public virtual IService, public virtual IBootable {
public:
    virtual void LoadData() = 0;
    /// Counts the match's current round if the player won it.
    virtual void AdicionaRodada(const Ref<Domain::Partida>& partida) = 0;
    /// Never ask again.
    virtual void NaoMostrarDeNovo() = 0;
    /// Whether to go straight to the store's review, without the game's own question.
    virtual bool UseNativeAppModal() const = 0;
    /// A yes counts as one of the offers.
    virtual bool CanShowRateAppModal() = 0;
    /// Runs the store's review.
    virtual Task<> ShowDialog() = 0;
};

}  // namespace Velkor::Quillo::Service
