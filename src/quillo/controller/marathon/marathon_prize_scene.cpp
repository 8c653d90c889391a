/*
 * Presents the prize of a finished marathon and takes the player through collecting it. DidLoad
 * fills the views and applies the refreshed player; the confirm button, the close button and the
 * back action then all meet in OnBackClick, which goes to Collect either directly or after a visit
 * to the xp road. The collecting animation ends in OnCollected, which runs the opener's action,
 * animates the prize in the header and pops the overlay with the result. A deeplink takes a
 * shorter way that leaves out that animation.
 */
#include "quillo/controller/marathon/marathon_prize_scene.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/marathon/marathon_score_holder_controller.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/premio/premios_holder_controller.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/marathon/marathon_ranking.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/view/premio/premio_view.h"
#include "quillo/view/ranking/ranking_item_views.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

FIELD_TABLE(MarathonPrizeScene, (QuilloOverlayScene), PlayerPosition_, RankingItemView_, ScoreHolder_, ConfirmButton_,
            CloseButton_, PremioView_, PremiosHolderController_);

Task<> MarathonPrizeScene::DidLoad() {
    co_await QuilloOverlayScene::DidLoad();
    Resultado_ = SceneData()->MarathonResultado;
    const auto prize = Resultado_->PremiacaoRecebida;
    const auto audio = GetManager<Engine::IAudioManager>();
    GetService<IQuilloAnalyticsService>()->marathon_prize(Resultado_->MelhorStreak, prize);

    PlayerPosition_->SetText(fmt::format("#{}", Resultado_->MelhorPosicao));
    RankingItemView_->Setup(Resultado_->MelhorPosicao, /*isSelf=*/false, /*showPrize=*/true);
    ScoreHolder_->Init(*Resultado_->MelhorScore(), audio);
    PremiosHolderController_->Init(*this, *this, prize, SceneId::MarathonPrize, Domain::GameMode::Marathon,
                                   /*isPremioLevelUp=*/false);
    ConfirmButton_->Init(Bind(this, &MarathonPrizeScene::OnBackClick), audio);
    CloseButton_->Init(Bind(this, &MarathonPrizeScene::OnBackClick), audio);

    const auto header = HeaderController();
    header->PremiacaoRecebida = prize;
    PremioView_->Setup(View::PremioView::PremioViewSceneType::NoChestWithButtons,
                       Bind(header, &Controller::HeaderController::SetupCurrenciesPrizeAnimation),
                       /*isGoldenChest=*/false,
                       /*hasDoubleReward=*/false);
    // The balance comes from this refreshed player; the later steps animate the prize and do not
    // add it themselves.
    GetService<IPlayerService>()->UpdatePlayer(Resultado_->PlayerRefresh);
}

Task<> MarathonPrizeScene::DidAppear() {
    PremioView_->Show();
    return QuilloOverlayScene::DidAppear();
}

Task<> MarathonPrizeScene::OnOverlayExit() {
    co_await QuilloOverlayScene::OnOverlayExit();
    // Only a return from the xp road goes on to collecting. After any other overlay the prize
    // stays open.
    if (TryGetOverlaySceneDataResult<XpRoadSceneDataResult>()) Collect();
}

void MarathonPrizeScene::OnBackClick() {
    if (Collecting_) return;
    if (!LeadsToXpRoad()) return Collect();

    PushOverlay(
        New<XpRoadSceneData>(Domain::OriginXpRoad::LevelUp, GetManager<Tamsel::Engine::LoadingManager>()->Show(),
                             Resultado_->PremiacaoRecebida, Domain::GameMode::Unknown, SceneData()->BaseCanvas,
                             /*sortingOrder=*/1),
        /*withVisibleOverlay=*/false);
}

bool MarathonPrizeScene::LeadsToXpRoad() const {
    const Domain::PremiacaoRecebida& prize = *Resultado_->PremiacaoRecebida;
    // The tests run from left to right, so a prize without xp ends at the first one and its
    // progress is not looked at.
    return prize.PossuiPremiosDeXp() && prize.ProgressaoPremiacaoProgressaoXp->SubiuDeNivel() &&
           GetService<IConfigService>()->Config()->XpRoadConfig->Enabled;
}

void MarathonPrizeScene::Collect() {
    // Set before the animation starts, so that pressing again while it plays does not collect a
    // second time.
    Collecting_ = true;
    const auto header = HeaderController();
    header->Setup<HeaderSetupWithBackLogoAndCoins>()
        .WithLogo()
        .WithBack(Bind(this, &MarathonPrizeScene::OnBackClick))
        .Show();
    // Given after the setup, because dressing the header anew makes it forget the prize.
    header->PremiacaoRecebida = Resultado_->PremiacaoRecebida;
    PremioView_->Collect(Bind(this, &MarathonPrizeScene::OnCollected));
}

void MarathonPrizeScene::OnCollected() {
    SceneData()->OnClose();
    // The opener's action may have dressed the header anew, which makes it forget the prize.
    const auto header = HeaderController();
    header->PremiacaoRecebida = Resultado_->PremiacaoRecebida;
    header->AnimateCurrenciesPrize();
    PopOverlay(New<MarathonPrizeSceneDataResult>(Resultado_));
    header->HighlightCurrencies(false);
}

void MarathonPrizeScene::DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) {
    // Updates the prizes without playing the collecting animation. The opener's action and the
    // base class's closing wait until the view has hidden itself; the lambda holds its own copy of
    // the result for that moment.
    PremiosHolderController_->ForceCollectUpdate();
    PremioView_->Hide(Bind(this, [this, result] {
        SceneData()->OnClose();
        QuilloOverlayScene::DeeplinkForceClose(result);
    }));
}

}  // namespace Velkor::Quillo::Controller
