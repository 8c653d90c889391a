/*
 * Carries out wallet changes on the local player and tells the tracker when coins, gems or lives
 * run low. Spending happens on the device at once; SincronizarDespesas reports it and applies the
 * refresh that comes back. Refreshes go through UpdatePlayer, which compares levels to notice a
 * level-up.
 */
#include "quillo/service/player/player_service.h"
#include "quillo/service/player/player_answer.h"

#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/vidas_config.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/model/custo/custo.h"
#include "quillo/service/model/player/player.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

namespace {

/// A balance below this is reported as low.
constexpr int LowBalance = 50;

}  // namespace

Ref<Despesa> PlayerService::SimularDespesa(const Ref<Custo>& custo) {
    return LocalPlayer()->SimularDespesa(custo);
}

Ref<Despesa> PlayerService::FazerDespesa(const Ref<Custo>& custo) {
    const auto despesa = LocalPlayer()->FazerDespesa(custo);
    // Reports the crossing, not the low state: 60 to 45 is reported, a further step from 45 to 30
    // is not, and 60 to 50 is not yet low.
    if (despesa->SaldoAnterior >= LowBalance && despesa->NovoSaldo < LowBalance) {
        if (despesa->DespesaType == DespesaType::Coins) Tracker()->coins_low();
        if (despesa->DespesaType == DespesaType::Gems) Tracker()->gems_low();
    }
    return despesa;
}

Ref<Despesa> PlayerService::FazerDespesaFree() {
    return New<Despesa>(true, 0, 0, DespesaType::Free, LocalPlayer()->Bank);
}

Ref<Despesa> PlayerService::FazerDespesaZeroVidas() {
    const auto bank = LocalPlayer()->Bank;
    // The count of lives is the same before and after, so with 4 lives it records 4 and 4. Unlike
    // the free spending, it still has the type of lives.
    return New<Despesa>(true, bank->Vidas(), bank->Vidas(), DespesaType::Vidas, bank);
}

Ref<Despesa> PlayerService::GastarVida() {
    const auto despesa = LocalPlayer()->GastarVida(VidasConfig());
    // Looks at the count after spending alone: going from 1 to 0 is reported, from 2 to 1 is not.
    if (despesa->NovoSaldo <= 0) Tracker()->lives_empty();
    return despesa;
}

Task<ServiceResponse<>> PlayerService::SincronizarDespesas(std::vector<Ref<Despesa>> despesas) {
    const auto answer = co_await ApiCaller->Call<Response::PlayerRefresh>(
        EndPoints::Player_Cobrar, HttpData().AddField("despesas", Response::ToCustos(despesas)));
    // Checks that the refresh belongs to the local player, so a wrong one turns into a failed
    // response and is never applied.
    const auto refresh = ToDomainForPlayer(LocalPlayer(), answer);
    if (refresh.Ok) UpdatePlayer(refresh.Data);
    co_return refresh;
}

TimeSpan PlayerService::GanharVida() {
    // Thrown before anything changes, so callers should ask VidasCheias first.
    if (VidasCheias()) throw InvalidOperationError("Vidas já estão cheias");
    LocalPlayer()->GanharVida(VidasConfig());
    return VidasConfig()->Cooldown;
}

bool PlayerService::VidasCheias() const {
    // Not a test for equality, because a count above the maximum, say 7 of 5, must also be full.
    return LocalPlayer()->Bank->Vidas() >= VidasConfig()->Maximo;
}

void PlayerService::UpdatePlayer(const Ref<PlayerRefresh>& playerRefresh) {
    const auto player = LocalPlayer();
    // Must be read before the update, which can overwrite the level. Going from 3 to 5 calls
    // OnLevelUp once, not twice; an equal or lower level does not call it.
    const int levelBefore = player->Level->CurrentLevel;
    player->UpdatePlayer(playerRefresh);
    if (player->Level->CurrentLevel > levelBefore) GetService<IFeatureService>()->OnLevelUp();
}

Ref<VidasConfig> PlayerService::VidasConfig() const {
    return Configuration()->GlobalConfig->VidasConfig;
}

}  // namespace Velkor::Quillo::Service
