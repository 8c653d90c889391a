/*
 * Runs the prize overlay from filling its items to handing control back to the opener. Load builds
 * the item list, the buttons and the view; DidAppear then either reveals the prize or pushes a
 * level-up overlay, in which case OnOverlayExit reveals it afterwards. A watched ad leads to
 * OnDoubleCollected, which refills the items with the sum and reveals them again. Every way out
 * that this code starts passes through Hide, which records the collectibles and delivers the
 * callback. The scene data holds the current prize throughout.
 */
#include "quillo/controller/premio/premio_scene.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "quillo/controller/ads/ads_scene_data.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/premio/premios_holder_controller.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/shop/product.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Engine::SoundEffects;

namespace {

/// Over the alerts too, from which packs are bought.
constexpr int AboveAllSortingOrder = 100;

/// Null when the placement has no ad to show. Otherwise its offer now counts as shown.
template <class Placement>
Ref<Placement> OfferOf(IQuilloAdService& ads) {
    const Ref<Placement> placement = ads.GetPlacementService<Placement>();
    return placement->CanShowOffer(placement->GetParams(), /*tagEvent=*/true) ? placement : nullptr;
}

}  // namespace

// The cast works only while both enums give the same number to the same state, so a value added or
// moved in one must be added or moved in the other. An undefined value throws.
View::PremioView::PremioViewSceneType PremioExtension::ToPremioViewState(PremioSceneType sceneType) {
    if (!IsDefined(sceneType)) throw ArgumentOutOfRangeError("sceneType");
    return static_cast<View::PremioView::PremioViewSceneType>(sceneType);
}

FIELD_TABLE(PremioScene, (QuilloOverlayScene), PremiosHolderController_, DoubleRewardController_, ContinueButton_,
            PremioView_, ShopPackText_);

Task<> PremioScene::Load() {
    co_await QuilloOverlayScene::Load();
    if (SceneData()->AboveAll) GetCanvas()->SetSortingOrder(AboveAllSortingOrder);
    AudioManager_ = GetManager<Engine::IAudioManager>();
    FillPrizeList();
    // Init hides the doubling button, so it has to precede OfferDoubleReward, which may show it.
    // The view is set up last because it needs to know whether an offer was made.
    DoubleRewardController_->Init(this, Bind(PremioView_, &View::PremioView::Cancel));
    SetupContinueButton();
    SetupView(OfferDoubleReward());
}

// A bought pack carries a product and no prize, so the product decides which Init is used.
void PremioScene::FillPrizeList() {
    const Ref<PremioSceneData> data = SceneData();
    if (data->Product) {
        PremiosHolderController_->Init(AudioManager_, data->Product);
    } else {
        PremiosHolderController_->Init(*this, *this, data->Premiacao, SceneId::Premio, data->GameMode,
                                       /*isPremioLevelUp=*/false);
    }
}

void PremioScene::SetupContinueButton() {
    const PremioSceneType type = SceneData()->PremioSceneType;
    // This type hides itself through the callback given to the view in SetupView, so no button is
    // wired.
    if (type == PremioSceneType::NoChestAutoHide) return;
    if (type == PremioSceneType::ShopPack) {
        ShopPackText_->SetText(SceneData()->Product->Name);
        ContinueButton_->SetTextKey(TextKey::new_iap_purchase_confirmation_modal_buton);
    }
    // Hide waits for the end of the view's collection rather than running on the tap itself.
    ContinueButton_->Init(Bind(this, [this] { PremioView_->Collect(Bind(this, &PremioScene::Hide)); }), AudioManager_);
}

// Returns whether the doubling button is now on show. OfferOf tags an offer as shown, so calling
// this again for the same prize would count it twice.
bool PremioScene::OfferDoubleReward() {
    const Ref<IQuilloAdService> ads = GetService<IQuilloAdService>();
    switch (SceneData()->DoubleRewardedType) {
        case DoubleRewardedType::NoDoubleReward:
            return false;
        case DoubleRewardedType::Missions: {
            const auto placement = OfferOf<IDoubleMissionRewardedService>(*ads);
            if (placement)
                DoubleRewardController_->ShowDoubleMission(GetService<IMissionService>(), placement,
                                                           SceneData()->Mission);
            return static_cast<bool>(placement);
        }
        case DoubleRewardedType::Daily: {
            const auto placement = OfferOf<IDoubleDailyRewardedService>(*ads);
            if (placement) DoubleRewardController_->ShowDoubleDaily(GetService<IDailyGoalService>(), placement);
            return static_cast<bool>(placement);
        }
    }
    throw ArgumentOutOfRangeError("DoubleRewardedType");
}

void PremioScene::SetupView(bool hasDoubleReward) {
    PremioView_->Setup(PremioExtension::ToPremioViewState(SceneData()->PremioSceneType), Bind(this, &PremioScene::Hide),
                       SceneData()->GoldenChest, hasDoubleReward);
}

Task<> PremioScene::DidAppear() {
    co_await QuilloOverlayScene::DidAppear();
    const auto received = SceneData()->Premiacao.As<Domain::PremiacaoRecebida>();
    // Only a received prize carries XP progress. For any other kind the level-up is skipped and
    // the prize is revealed at once.
    const auto progress = received ? received->ProgressaoPremiacaoProgressaoXp : nullptr;
    if (progress && progress->SubiuDeNivel()) {
        OpenLevelUp(received);
    } else {
        Reveal();
    }
}

// With the XP road enabled the road celebrates the level, otherwise the simple level-up overlay
// does. The loading screen is shown only for the road, which takes over its key and hides it.
void PremioScene::OpenLevelUp(const Ref<Domain::PremiacaoRecebida>& prize) {
    Ref<ISceneData> next = New<PremioLevelUpSceneData>(prize);
    if (GetService<IConfigService>()->Config()->XpRoadConfig->Enabled) {
        next = New<XpRoadSceneData>(Domain::OriginXpRoad::LevelUp, GetManager<Tamsel::Engine::LoadingManager>()->Show(),
                                    prize, Domain::GameMode::Unknown, nullptr, 1);
    }
    PushOverlay(next, /*withVisibleOverlay=*/false);
}

// Either level-up overlay ends in the reveal that DidAppear put off. Other overlays, such as the
// ad, match neither result and change nothing here; the ad reports through its own callback.
Task<> PremioScene::OnOverlayExit() {
    co_await QuilloOverlayScene::OnOverlayExit();
    if (TryGetOverlaySceneDataResult<PremioLevelUpSceneDataResult>()) Reveal();
    if (!TryGetOverlaySceneDataResult<XpRoadSceneDataResult>()) co_return;
    // The road has put the header away, and this prize has yet to fly to it.
    HeaderController()->PremiacaoXpRoad.clear();
    HeaderController()->Show(1, nullptr, /*dropDown=*/true);
    Reveal();
}

void PremioScene::Reveal() {
    AudioManager_->PlaySound(SoundEffects::DailyPrizeA);
    PremioView_->Show();
}

// The handler is read before this returns and no reference to it is kept; the callback travels
// with the scene data.
void PremioScene::AbreAdScene(const IDoubleCollectorHandler& handler, Action<bool> callback) {
    PushOverlay(
        New<FullScreenAdSceneData>(handler.FullScreenAdService(), handler.FullSreenAdParams(), std::move(callback)),
        /*withVisibleOverlay=*/false);
}

// The scene keeps the sum while the header gets only the second prize. If 50 coins are doubled by
// another 50, the item is refilled with 100 and the header receives the 50. The view is set up
// again without an offer, so the same prize cannot be doubled from it twice.
void PremioScene::OnDoubleCollected(const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida) {
    const Ref<PremioSceneData> data = SceneData();
    data->Premiacao = data->Premiacao->SomarPremiacao(premiacaoRecebida);
    PremiosHolderController_->UpdatePremiacaoDoubleReward(data->Premiacao);
    SetupView(/*hasDoubleReward=*/false);
    Reveal();
    // Not at the reveal's end, which a player who collects quickly never reaches.
    HeaderController()->PremiacaoRecebida = premiacaoRecebida;
}

void PremioScene::Hide() {
    // Both the back key and the end of the collection arrive here, and a call made while
    // navigation is blocked must not run the callback.
    if (!CanNavigate()) return;
    PremiosHolderController_->ForceCollectUpdate();
    AudioManager_->PlaySound(SoundEffects::DailyPrizeB);
    const Ref<PremioSceneData> data = SceneData();
    // Here the callback is handed over inside the result and not run; in the other branch it runs
    // before the overlay is popped.
    if (data->UseOverlayDataResult) {
        PopOverlay(New<OverlaySceneDataResult>(data->PremioCallback));
    } else {
        data->PremioCallback();
        PopOverlay(New<PremioSceneDataResult>());
    }
}

// Not a coroutine itself: the skip report and the header change happen as soon as it is called,
// before the base class's task is awaited.
Task<> PremioScene::WillDisappear() {
    DoubleRewardController_->CheckSkippAd();
    HeaderController()->HighlightCurrencies(false);
    return QuilloOverlayScene::WillDisappear();
}

}  // namespace Velkor::Quillo::Controller
