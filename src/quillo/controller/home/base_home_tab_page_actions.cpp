// Where the home page leads.
#include "base/logging.h"
#include "quillo/controller/ads/ads_scene_data.h"
#include "quillo/controller/consensus/consensus_scene_data.h"
#include "quillo/controller/game_mode/game_mode_scene_data.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/home/banner_controller.h"
#include "quillo/controller/home/base_home_tab_page_controller.h"
#include "quillo/controller/home/cards/match_card_controllers.h"
#include "quillo/controller/ladder/ladder_scene_data.h"
#include "quillo/controller/marathon/marathon_scene_data.h"
#include "quillo/controller/mission/mission_scene_data.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/secret_word/secret_word_scene_data.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/controller/shop/no_lifes_alert_controller.h"
#include "quillo/controller/shop/shop_scene_data.h"
#include "quillo/controller/tab_bar/tab_bar_controller.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/consensus/i_consensus_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/secret_word/i_secret_word_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;
using Engine::OfferRetry;
using Tamsel::Engine::LoadingManager;
using MatchOrigin = TipoPartidaAnalyticsIdentifier;

// Spends a life, asks the service for a match and opens the scene that fits the answer. A retry
// runs the whole method again, from the click sound and the spending on.
Task<> BaseHomeTabPageController::IniciarPartidaAleatoria(GameMode gameMode) {
    GetManager<Engine::IAudioManager>()->PlaySound(Engine::SoundEffects::NavegacaoCliqueCard);
    const auto life = GetService<IPlayerService>()->GastarVida();
    // A refused spending ends here with the alert, and no match is requested.
    if (life->NaoRealizada()) co_return co_await ShowNoLivesAlert(life);

    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IGameplayClassicService>()->IniciarPartidaAleatoria(
        life, LocaleLanguage(), gameMode, AnalyticsIdentifier(), MatchOrigin::HomeRandomMatch);
    // Released by hand because the scoped object would otherwise keep the loading up until the
    // coroutine ends, through the whole wait for the player's answer to the retry offer.
    loading.Release();
    if (!response.Ok) {
        co_return co_await OfferRetry(*this, response,
                                      Bind(this, [this, gameMode] { return IniciarPartidaAleatoria(gameMode); }));
    }
    // If the match is at the point of creating a round, the player goes straight to its setup;
    // otherwise the match-making scene comes first.
    if (response.Data->CriandoRodada()) {
        Navigation().PushStack(New<RoundSetupSceneData>(response.Data, AnalyticsIdentifier()));
    } else {
        Navigation().PushStack(New<MatchMakingSceneData>(response.Data));
    }
}

// Opens a match from its card, without spending a life. The match is taken by value because the
// coroutine, and the retry that captures it, need it after the caller's own reference may be gone.
Task<> BaseHomeTabPageController::AbrirPartida(Ref<PartidaResumo> partida) {
    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IGameplayClassicService>()->AbrirPartida(partida, AnalyticsIdentifier(),
                                                                                       MatchOrigin::HomeMatchCard);
    loading.Release();
    if (!response.Ok) {
        co_return co_await OfferRetry(*this, response, Bind(this, [this, partida] { return AbrirPartida(partida); }));
    }
    // A match in its first round has no earlier result to show, so it opens on match-making; later
    // rounds open on the round result, in viewing mode.
    if (response.Data->IsPrimeiraRodada()) {
        Navigation().PushStack(New<MatchMakingSceneData>(response.Data));
    } else {
        Navigation().PushStack(New<RoundResultSceneData>(response.Data, /*visualizando=*/true));
    }
}

// Works like IniciarPartidaAleatoria, but against the challenge's player. The mode is fixed to
// Classic, and success leads to the round setup without looking at the match's state.
Task<> BaseHomeTabPageController::AbrirDesafio(Ref<Desafio> desafio) {
    const auto life = GetService<IPlayerService>()->GastarVida();
    if (life->NaoRealizada()) co_return co_await ShowNoLivesAlert(life);

    // The origin sent to analytics follows the kind of challenge, where the other ways into a
    // match use a fixed one.
    const MatchOrigin origin = CardExtensions::ToTipoPartidaAnalyticsIdentifier(desafio->TipoDesafio);
    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IGameplayClassicService>()->DesafiarPlayer(
        life, LocaleLanguage(), GameMode::Classic, desafio->Player, AnalyticsIdentifier(), origin);
    loading.Release();
    if (!response.Ok) {
        co_return co_await OfferRetry(*this, response, Bind(this, [this, desafio] { return AbrirDesafio(desafio); }));
    }
    Navigation().PushStack(New<RoundSetupSceneData>(response.Data, AnalyticsIdentifier()));
}

Task<> BaseHomeTabPageController::ShowNoLivesAlert(Ref<Despesa> refusedSpending) {
    // The onboarding's dark layer never leaves, and would cover an ordinary alert.
    const auto alerts = GetManager<Tamsel::Engine::AlertManager>();
    const auto alert = OnboardingOngoing() ? alerts->CreateAboveAll<NoCurrencyLifesAlertController>()
                                           : alerts->Create<NoCurrencyLifesAlertController>();
    // The coroutine stays here until the alert's Show has finished, so callers that await this
    // method resume after that.
    co_await alert->Show(refusedSpending, AnalyticsIdentifier(),
                         Bind(this, &BaseHomeTabPageController::UpdateHeaderCurrencies));
}

// Puts CollectReward between the ad scene and the caller. A true passed to `onComplete` therefore
// means that the reward was collected, not merely that the ad was watched.
void BaseHomeTabPageController::AbreAdScene(Ref<IFullScreenAdService> service, Ref<IFullScreenAdParams> params,
                                            Action<bool> onComplete) {
    const auto collect = Bind(this, [this, onComplete](bool watched) { CollectReward(watched, onComplete); });
    Navigation().PushOverlay(New<FullScreenAdSceneData>(service, params, collect), /*withVisibleOverlay=*/false);
}

// Calls `onComplete` with false for an ad not watched and with true once the reward is in. If the
// page is left during the request, it is not called.
Task<> BaseHomeTabPageController::CollectReward(bool watched, Action<bool> onComplete) {
    if (!watched) co_return onComplete(false);

    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IQuilloAdService>()->CollectReward<IPlayVidasRewardedService>();
    loading.Release();
    // The page may have been left while the request ran, and then neither the header nor the
    // callback may be touched.
    if (HasLeft()) co_return;
    if (!response.Ok) {
        // The retry passes true for `watched`, so a failed collection is repeated without showing
        // the ad again.
        co_return co_await Engine::DemandRetry(
            *this, response, Bind(this, [this, onComplete] { return CollectReward(true, onComplete); }));
    }
    // The header is brought up to date first, so the callback runs with the new balance already on
    // its way to the player.
    UpdateHeaderCurrencies();
    onComplete(true);
}

// Turns the intent of a mission into the scene to open. Each handled case returns, so the log line
// after the switch is reached by the remaining intents alone.
void BaseHomeTabPageController::ShowGameModeScene(SceneNavigationIntent intent, Ref<NavigationIntentInfo>) {
    using enum SceneNavigationIntent;
    switch (intent) {
        case ChooseOpponentClassic:
        case ChooseOpponentZen:
            // Two intents share this scene and differ in the mode: ChooseOpponentZen gives Zen,
            // ChooseOpponentClassic gives Classic.
            Navigation().PushStack(New<ChooseOpponentSceneData>(
                LocaleLanguage(), intent == ChooseOpponentZen ? GameMode::Zen : GameMode::Classic));
            return;
        case Marathon:
            return OpenMarathonScene();
        case Events:
            return OpenEventsHall();
        case SecretWord:
            return OpenSecretWordRoundSetup();
        case Consensus:
            Navigation().PushStack(New<GameInitSceneData>(GameMode::Consensus));
            return;
    }
    // An intent with no scene here is logged with its number, and the home stays open.
    Log::E(this, ArgumentOutOfRangeError("intent"), std::to_string(static_cast<int>(intent)));
}

void BaseHomeTabPageController::OpenMarathonScene() {
    Navigation().PushStack(New<MarathonSceneData>(GetService<IMarathonService>()));
}

void BaseHomeTabPageController::OpenSecretWordRoundSetup() {
    Navigation().PushStack(New<SecretWordCategorySelectionSceneData>(
        AnalyticsIdentifier(), MatchOrigin::CardHome, LocaleLanguage(), GetService<ISecretWordService>()));
}

// Opens the countdown scene and hands it the data of the round to follow. The Consensus intent in
// ShowGameModeScene starts from GameInitSceneData instead.
void BaseHomeTabPageController::OpenConsensusMatch() {
    Navigation().PushStack(New<GameModeCountdownSceneData>(New<ConsensusRoundSceneData>(), LocaleLanguage(),
                                                           AnalyticsIdentifier(), MatchOrigin::CardHome,
                                                           GetService<IConsensusService>()));
}

void BaseHomeTabPageController::OpenLadderScene(Ref<LadderIdentificavel> ladder) {
    Navigation().PushStack(New<LadderSceneData>(ladder));
}

// Uses Replace, as ReloadHomePage does, so the hall takes the home's place; OpenShop pushes its
// scene instead.
void BaseHomeTabPageController::OpenEventsHall() {
    Navigation().Replace(New<NavigationSceneData>(NavigationIntent::EventsHall, AnalyticsIdentifier()));
}

void BaseHomeTabPageController::OpenShop() {
    Navigation().Push(New<NavigationSceneData>(NavigationIntent::Shop, AnalyticsIdentifier()));
}

void BaseHomeTabPageController::OpenProfile(const Ref<PlayerResumo>& player) {
    // The visit comes from neither a match nor a friendship, so both origins are given as Unknown.
    Navigation().PushStack(
        New<ProfileSceneData>(player, MatchOrigin::Unknown, TipoAmizadeAnalyticsIdentifier::Unknown));
}

void BaseHomeTabPageController::OpenXpRoad() {
    // The banner goes before the road opens. ResetHomeTab brings it back with a new Init when the
    // road closes with a result.
    HomeBannerController_->WillDestroy();
    if (!GetService<IConfigService>()->Config()->XpRoadConfig->Enabled) return;

    // Show is used instead of ShowScoped because the loading has to outlast this method: the
    // road's data carries the handle. It is hidden here if the overlay is refused.
    const auto loading = GetManager<LoadingManager>()->Show();
    const auto road = New<XpRoadSceneData>(OriginXpRoad::Home, loading, nullptr, GameMode::Unknown, Context()->Canvas,
                                           Navigation().SortingOrderRequiredSpace());
    if (!Navigation().PushOverlay(road, /*withVisibleOverlay=*/true)) return loading->Hide();
    // Reached once the overlay has been accepted, so a refusal leaves the tab bar usable.
    // SetupHeader enables it again.
    Context()->TabBarController->DisableTabBar();
}

// Gives the prize to the header and prepares its animation before the overlay opens, because the
// closing callback plays that animation.
void BaseHomeTabPageController::OpenMissionPrizeScene(Ref<PremiacaoRecebida> prize, Ref<Mission> mission,
                                                      Action<> onComplete, bool goldenChest) {
    HeaderController()->PremiacaoRecebida = prize;
    HeaderController()->SetupCurrenciesPrizeAnimation();
    // Starts the header's animation and then calls `onComplete`, without awaiting the animation.
    const auto onClose = Bind(this, [this, onComplete] {
        HeaderController()->AnimateCurrenciesPrize();
        onComplete();
    });
    Navigation().PushOverlay(New<PremioSceneData>(prize, onClose, goldenChest, mission), /*withVisibleOverlay=*/true);
}

void BaseHomeTabPageController::OpenChestPrizeModal(Ref<Premiacao> prize, bool goldenChest,
                                                    bool showMysteryCollectibles) {
    // The two flags change places here: the scene data takes `showMysteryCollectibles` before
    // `goldenChest`. Both are bool, so a mix-up would still compile.
    Navigation().PushOverlay(New<ChestPrizeModalSceneData>(prize, showMysteryCollectibles, goldenChest),
                             /*withVisibleOverlay=*/true);
}

void BaseHomeTabPageController::ShowMissionsInfo(bool firstTime) {
    Navigation().PushOverlay(New<MissionsInfoModalSceneData>(firstTime), /*withVisibleOverlay=*/false);
}

void BaseHomeTabPageController::OpenNoAdsModal() {
    Navigation().PushOverlay(New<OfferModalSceneData>(OfferType::NoAds), /*withVisibleOverlay=*/true);
}

// When the overlay is refused, `onClose` is put off to the next frame, so it does not run inside
// this call, while the caller may still be setting itself up.
void BaseHomeTabPageController::OpenIapOfferModal(Action<> onClose) {
    // The tutorials wait for the offer to close, so one that cannot open counts as closed.
    if (!Navigation().PushOverlay(New<OfferModalSceneData>(onClose), /*withVisibleOverlay=*/true))
        CallNextFrame(onClose);
}

void BaseHomeTabPageController::ShowConflict(Ref<PlayerSocialConnect> conflict, LoginType loginType) {
    Navigation().PushOverlay(New<ConflictSceneData>(conflict, loginType), /*withVisibleOverlay=*/true);
}

}  // namespace Velkor::Quillo::Controller
