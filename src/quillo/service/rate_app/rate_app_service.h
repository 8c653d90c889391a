/*
 * Declares the service that times the rating question. All its decisions rest on one stored
 * counter, which LoadData has to fetch before rounds are counted or the question is considered.
 */
#pragma once

#include "quillo/domain/rate_app/rate_app_counter.h"
#include "quillo/service/rate_app/i_rate_app_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Quillo::Service {

/// Offers the prompt once for each configured count of won rounds.
class RateAppService : public Tamsel::Service::BaseService, public virtual IRateAppService {
public:
    using BaseService::BaseService;

    // Takes the stored counter, or a new one when there is none. The other methods dereference
    // Counter_, so this runs first.
    void LoadData() override { Counter_ = LoadOrCreateDocument<Domain::RateAppCounter>(); }
    void AdicionaRodada(const Ref<Domain::Partida>& partida) override;
    void NaoMostrarDeNovo() override;
    bool UseNativeAppModal() const override { return false; }
    bool CanShowRateAppModal() override;
    Task<> ShowDialog() override;

private:
    Ref<Domain::RateAppCounter> Counter_;
};

}  // namespace Velkor::Quillo::Service
