/*
 * Runs the marathon lobby: it loads the event, shows its button, clock and ranking, charges for an
 * attempt and pushes the countdown that is handed the round. Loading comes first, and CancelLoad_
 * carries a declined retry through the later lifecycle steps, so the screen is not filled from an
 * event that did not arrive. A finished event's result goes ahead of play: it opens as an overlay,
 * and CollectingPremio_ blocks back and play until that overlay exits. The action button and the
 * ranking rows are filled by the scene and reach it again through bound callbacks.
 */
#include "quillo/controller/marathon/marathon_scene.h"

#include "base/field_table.h"
#include "quillo/controller/game_mode/game_mode_scene_data.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/shop/refused_spending.h"
#include "quillo/controller/timer/remaining_time_controller.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/home/screen_status.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/marathon/marathon_ranking.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/home/i_screen_status_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/view/marathon/marathon_scene_views.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::DespesaType;
using Domain::TipoPartidaAnalyticsIdentifier;
using Engine::IAudioManager;

FIELD_TABLE(MarathonActionButtonController, (CooldownButtonController));

// Both CooldownRetry and the cost are dereferenced here, so the marathon must have them before the
// button is set up.
void MarathonActionButtonController::Init(const Domain::Marathon& marathon, Action<> onClickAction,
                                          const Handle<IAudioManager>& audioManager) {
    constexpr Captions captions{
        .Free = TextKey::marathon_button_play,
        .Waiting = TextKey::marathon_button_try_again,
        .AfterWaiting = TextKey::marathon_button_play,
    };
    Show(*marathon.CooldownRetry, *marathon.GetCusto(), captions, /*usesPrefix=*/true, std::move(onClickAction),
         audioManager);
    // Show was told that the remaining time carries a prefix, and this supplies its text.
    RemainingTimeController_->SetPrefixText(TextKey::marathon_button_try_again_prefix);
}

FIELD_TABLE(MarathonRankingHolderController, (Component), RankingDescription_, RankingHolder_, RowTemplate_,
            RankingItemHolderView_);

void MarathonRankingHolderController::Init(const Domain::MarathonRanking& ranking,
                                           const Domain::PlayerLocal& playerLocal,
                                           const Ref<IImageFetcherService>& imageFetcherService,
                                           const Ref<ITextService>& textService,
                                           const RankingItemController::OpenProfile& openProfile,
                                           const Handle<IAudioManager>& audioManager) {
    Handle<RankingItemController> ownRow;
    // Positions are zero-based and follow the order of Players: the first row gets 0, the second
    // 1, because the increment takes effect after the value is passed.
    int index = 0;
    for (const auto& player : ranking.Players) {
        const bool isSelf = playerLocal.IsSelf(player);
        const auto row = Instantiate(RowTemplate_, RankingHolder_);
        row->Init(player, player->Premiacao, imageFetcherService, textService, audioManager, openProfile, isSelf,
                  index++);
        if (isSelf) ownRow = row;
    }
    // The description gives way to the list once the rows exist. UpdateScreen does not call Init
    // for a marathon without a ranking, so in that case this swap does not happen.
    RankingDescription_->SetActive(false);
    RankingHolder_->SetActive(true);
    // The player may be absent from the ranking; ownRow is then null and the holder view is not
    // set up.
    if (ownRow) RankingItemHolderView_->Setup(ownRow);
}

FIELD_TABLE(MarathonScene, (QuilloScene), MarathonContent_, MarathonSceneView_, InfoModalButton_, RemainingTime_,
            MarathonActionButtonController_, MarathonRankingHolderController_);

Ref<Domain::Marathon> MarathonScene::Marathon() const {
    return GetService<IMarathonService>()->Marathon();
}

// Content is hidden up front so that a failed load leaves nothing half filled on show;
// LoadMarathon reveals it only on an Ok response. ReloadScene calls LoadMarathon directly, so the
// content is not hidden for a refresh.
Task<> MarathonScene::Load() {
    MarathonContent_->SetActive(false);
    return LoadMarathon();
}

Task<> MarathonScene::LoadMarathon() {
    // A retry enters this method again, so the flag has to start clean; a leftover true would make
    // DidLoad stop early and DidAppear go back even after a good load.
    CancelLoad_ = false;
    const auto loading = GetManager<Tamsel::Engine::LoadingManager>()->Show();
    const auto response = co_await SceneData()->LoadSceneAwaiterTask.GetOrWaitForResultOf();
    loading->Hide();
    // The scene can be destroyed during the wait. The loading indicator is a local handle and is
    // hidden first; members are touched only after this check.
    if (SceneDestroyed()) co_return;
    if (response.Ok) co_return MarathonContent_->SetActive(true);

    // Retry is this same method, so a second failure makes the offer again. Declining only sets
    // the flag; leaving the scene is left to DidAppear.
    co_await Engine::OfferRetryAboveAll(*this, response, Bind(this, &MarathonScene::LoadMarathon),
                                        Bind(this, [this] { CancelLoad_ = true; }));
}

Task<> MarathonScene::DidLoad() {
    co_await QuilloScene::DidLoad();
    // UpdateScreen dereferences the marathon, which cannot be counted on after a declined retry.
    if (CancelLoad_) co_return;
    UpdateScreen();
    // A deeplink can lead here before any screen has filled the header.
    HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/true);
    GetService<IQuilloAnalyticsService>()->marathon_opened(Marathon());
}

void MarathonScene::UpdateScreen() {
    const auto marathon = Marathon();
    const auto audio = GetManager<IAudioManager>();
    MarathonSceneView_->Setup(/*isRanked=*/marathon->Status == Domain::MarathonResumoStatus::Jogavel,
                              /*showWait=*/marathon->GetCusto()->Tipo() != Domain::CustoType::Free);
    HeaderController()
        ->Setup<HeaderSetupWithBackLogoAndCoins>()
        .WithLogo()
        .WithBack(Bind(this, &MarathonScene::OnBackClick))
        .Show();
    InfoModalButton_->Init(Bind(this, [this] { OpenMarathonInfo(/*isFirstTime=*/false); }), audio);
    // When the clock runs out the event is fetched again, which is how a result can turn up while
    // the player stays on this screen.
    RemainingTime_->Init(marathon->TempoRestante(), /*usesPrefix=*/true, Bind(this, [this] { ReloadScene(); }));
    RemainingTime_->SetPrefixText(TextKey::marathon_remaining_time_prefix);
    MarathonActionButtonController_->Init(*marathon, Bind(this, &MarathonScene::TryOpenMarathon), audio);
    // The ranking is dereferenced below, so a marathon without one must stop here.
    if (!marathon->PossuiRanking()) return;

    MarathonRankingHolderController_->Init(*marathon->Ranking, *GetService<IAccountService>()->PlayerLocal(),
                                           GetService<IImageFetcherService>(), GetService<ITextService>(),
                                           Bind(this, &MarathonScene::OpenProfile), audio);
}

Task<> MarathonScene::ReloadScene() {
    co_await LoadMarathon();
    // The destroyed check must come first, as the load may outlive the scene. The screen is
    // redrawn only if a result was opened.
    if (!SceneDestroyed() && AtualizarResultado()) UpdateScreen();
}

Task<> MarathonScene::WillAppear() {
    GetManager<IAudioManager>()->PlayMusic(Engine::Musics::HomeTheme);
    return QuilloScene::WillAppear();
}

Task<> MarathonScene::DidAppear() {
    co_await QuilloScene::DidAppear();
    const auto screens = GetService<IScreenStatusService>();
    if (CancelLoad_) {
        OnBackClick();
    } else if (screens->IsFirstTime(Domain::SceneType::Marathon)) {
        // Marked before the modal opens, so the scene that replaces this one in OnOverlayExit
        // takes the last branch and looks for a result instead of showing the info again.
        screens->SetSeen(Domain::SceneType::Marathon);
        OpenMarathonInfo(/*isFirstTime=*/true);
    } else {
        AtualizarResultado();
    }
}

Task<> MarathonScene::DidPause() {
    MarathonActionButtonController_->DidPause();
    co_return;
}

Task<> MarathonScene::DidResume() {
    MarathonActionButtonController_->DidResume();
    co_return;
}

// Any overlay's exit lifts the collecting block and restores the buttons, but only a prize or info
// overlay that handed back its result replaces the scene with a fresh one.
Task<> MarathonScene::OnOverlayExit() {
    co_await QuilloScene::OnOverlayExit();
    CollectingPremio_ = false;
    SetSceneInteraction(true);
    if (TryGetOverlaySceneDataResult<MarathonPrizeSceneDataResult>() ||
        TryGetOverlaySceneDataResult<MarathonInfoModalSceneDataResult>()) {
        Replace(New<MarathonSceneData>(GetService<IMarathonService>()));
    }
}

void MarathonScene::OnBackClick() {
    if (!CollectingPremio_) Pop(New<MarathonSceneDataResult>());
}

void MarathonScene::OpenMarathonInfo(bool isFirstTime) {
    GetService<IQuilloAnalyticsService>()->info_button_clicked(Domain::InfoOnboardingModalType::Marathon);
    PushOverlay(New<MarathonInfoModalSceneData>(isFirstTime), /*withVisibleOverlay=*/true);
}

// Returns true only when the prize overlay was pushed. If the scene cannot navigate, nothing is
// collected and the result is not shown on this call.
bool MarathonScene::AtualizarResultado() {
    // An ended event has no time left, so its clock asks too, before the screen can open anything.
    const auto marathon = Marathon();
    if (!marathon->AtualizarResultado() || !CanNavigate()) return false;

    // Set before the push, so back and play are ignored from this point until OnOverlayExit clears
    // it.
    CollectingPremio_ = true;
    marathon->ColetarPremio();
    PushOverlay(New<MarathonPrizeSceneData>(marathon->Resultado, GetCanvas(), /*onClose=*/nullptr),
                /*withVisibleOverlay=*/false);
    return true;
}

void MarathonScene::TryOpenMarathon() {
    // Checked before any spending, so a tap that could not lead to a round costs nothing.
    if (CollectingPremio_ || !CanNavigate()) return;

    const auto despesa = GetService<IPlayerService>()->FazerDespesa(Marathon()->GetCusto());
    if (despesa->NaoRealizada())
        return OfferMissingCurrency(*this, despesa, Bind(this, &MarathonScene::UpdateCurrencies),
                                    Bind(this, &MarathonScene::OpenShop));
    // Only coins and gems refresh the header; a Free attempt, for example, leaves the balances as
    // they are.
    if (despesa->DespesaType == DespesaType::Coins || despesa->DespesaType == DespesaType::Gems) UpdateCurrencies();
    OpenMarathon(despesa);
}

// Expects an expense that has already gone through. Every type but Free counts as LobbyPlayAgain,
// so an attempt paid with coins gets that origin. The round's data travels inside the countdown's
// data, together with the expense.
void MarathonScene::OpenMarathon(const Ref<Domain::Despesa>& despesa) {
    const auto origin = despesa->DespesaType == DespesaType::Free ? Domain::MarathonOrigin::Free
                                                                  : Domain::MarathonOrigin::LobbyPlayAgain;
    const auto round = New<MarathonRoundSceneData>(/*retry=*/false, origin, /*hasFreeSkipPowerUp=*/true);
    const auto language = GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
    Push(New<GameModeCountdownSceneData>(round, language, despesa, SceneId::MarathonHome,
                                         TipoPartidaAnalyticsIdentifier::MarathonLobby,
                                         GetService<IMarathonService>()));
}

void MarathonScene::UpdateCurrencies() {
    HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
}

void MarathonScene::OpenShop() {
    Push(New<NavigationSceneData>(NavigationIntent::Shop, SceneId::MarathonHome));
}

void MarathonScene::OpenProfile(const Ref<Domain::PlayerRanking>& player) {
    PushStack(New<ProfileSceneData>(player, TipoPartidaAnalyticsIdentifier::League,
                                    Domain::TipoAmizadeAnalyticsIdentifier::FindViaLeague));
}

// Covers the play and info buttons only; back is held off separately by CollectingPremio_.
void MarathonScene::SetSceneInteraction(bool isInteractable) {
    MarathonActionButtonController_->SetInteractable(isInteractable);
    InfoModalButton_->SetInteractable(isInteractable);
}

}  // namespace Velkor::Quillo::Controller
