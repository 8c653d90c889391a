/*
 * Counts won rounds in a stored document and decides from that count when the rating question is
 * due. Each change to the counter is saved at once, so the count and the offers already made carry
 * over to the next run.
 */
#include "quillo/service/rate_app/rate_app_service.h"

#include "base/lists.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "tamsel/plugins/review/review_manager.h"

namespace Velkor::Quillo::Service {

void RateAppService::AdicionaRodada(const Ref<Domain::Partida>& partida) {
    const Ref<Domain::RodadaResultado> result = partida->RodadaResultado;
    if (!result || !result->Finalizada() || !result->JogadorGanhou()) return;
    Counter_->AddRound();
    SaveDocument(Counter_);
}

void RateAppService::NaoMostrarDeNovo() {
    Counter_->SalvaQueNaoDeveMostrar();
    SaveDocument(Counter_);
}

bool RateAppService::CanShowRateAppModal() {
    // The number of offers made so far picks the threshold. With Rodadas {5, 20}, the first offer
    // needs 5 won rounds and the second 20; after two offers the index 2 is past the end and the
    // answer stays false.
    const Ref<Domain::RateAppConfig> rule = GetService<IConfigService>()->Config()->GlobalConfig->RateApp;
    const int offers = Counter_->RateAppMostrado;
    if (!rule->Enabled || !Counter_->DeveMostrar || offers < 0 || offers >= Lists::Count(rule->Rodadas)) return false;
    if (Counter_->RoundsWon < Lists::At(rule->Rodadas, offers)) return false;

    GetService<IQuilloAnalyticsService>()->modal_review();
    // The offer is counted here, before the caller shows anything, so asking again at once is
    // measured against the next threshold.
    Counter_->AddRateAppMostrado();
    SaveDocument(Counter_);
    return true;
}

Task<> RateAppService::ShowDialog() {
    return GetPluginManager<Tamsel::Plugins::IReviewManager>()->ShowDialog();
}

}  // namespace Velkor::Quillo::Service
