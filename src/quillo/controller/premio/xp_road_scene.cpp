/*
 * Runs the level road either as a plain visit or, when SceneData()->FromLevelUp() holds, as the
 * walk through a level-up. Load prepares the tab bar and the header; DidAppear then fetches the
 * unlockable categories, turns each configured level into a card and starts the list's animation.
 * CurrentLevelUps_, filled during Load, tells the later steps which levels were just reached.
 * Close does nothing until ShowBottomCard has set SceneInteractable_. The base canvas is hidden
 * once the cards are ready, and both Close and WillDisappear bring it back.
 */
#include "quillo/controller/premio/xp_road_scene.h"

#include <utility>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/render/canvas.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/player/player_level.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/view/premio/xp_road_views.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/pellum/i_locale_service.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::FeatureType;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(XpRoadScene, (QuilloOverlayScene), HeaderSortingOrder_, XpRoadTabBarView_, QuilloXpRoadController_,
            XpRoadSceneView_, ContinueButton_);

Task<> XpRoadScene::Load() {
    co_await QuilloOverlayScene::Load();
    const auto features = GetService<IFeatureService>();
    XpRoadTabBarView_->Setup(features->WasFeatureUnlockedLastLevel(FeatureType::AbaEventos),
                             features->WasFeatureUnlockedLastLevel(FeatureType::AbaRanking));
    if (SceneData()->FromLevelUp()) co_return PrepareLevelUp();
    HeaderController()
        ->Setup<HeaderSetupWithBackAndTitle>()
        .WithTitle(TextKey::xp_road_header)
        .WithBack(Bind(this, &XpRoadScene::Close))
        .Show(HeaderOrder(), /*dropDown=*/true);
}

// With a prize, the level comes from the prize's first step and not from the player's stored
// level. If the steps start at levels 4, 5 and 6, the road opens on 4. The list of steps must not
// be empty, since at(0) reads its first entry.
int XpRoadScene::StartingLevel() const {
    const auto& prize = SceneData()->PremiacaoRecebida;
    if (!prize) return GetService<IAccountService>()->PlayerLocal()->Level->CurrentLevel;
    return prize->ProgressaoPremiacaoProgressaoXp->ProgressaoPorLevel.at(0)->LevelInicial;
}

// Needs a prize in the scene data, as the steps are read from it without a null check.
void XpRoadScene::PrepareLevelUp() {
    ContinueButton_->Init(Bind(this, &XpRoadScene::Close), GetManager<Engine::IAudioManager>());

    const Ref<Domain::PremiacaoRecebida> prize = SceneData()->PremiacaoRecebida;
    for (const auto& step : prize->ProgressaoPremiacaoProgressaoXp->ProgressaoPorLevel) {
        // The strict comparison drops the step that the player started from: steps starting at 4,
        // 5 and 6 leave 5 and 6. A prize with one step leaves the list empty.
        if (step->LevelInicial > StartingLevel()) CurrentLevelUps_.push_back(step->LevelInicial);
    }
    std::vector<Ref<Domain::Premiacao>> levelPrizes;
    // The prizes are gathered in the order of the configured levels, and a reached level that the
    // configuration lacks adds none.
    for (const auto& level : GetService<IConfigService>()->Config()->XpRoadConfig->LevelInfoList) {
        if (Lists::Contains(CurrentLevelUps_, level->Level)) levelPrizes.push_back(level->Premiacao);
    }
    HeaderController()->Hide();
    // The header is only prepared here. UpdateHeaderAndNavbar shows it at the first call that asks
    // for a header.
    PrizeHeader_ =
        &HeaderController()->Setup<HeaderSetupWithCoinsAndGems>().WithPremiacao(prize, std::move(levelPrizes));
}

Task<> XpRoadScene::DidAppear() {
    co_await QuilloOverlayScene::DidAppear();
    // Sent before the fetch and outside ShowCards, so a retry does not count as another opening.
    GetService<IQuilloAnalyticsService>()->xp_road_opened(SceneData()->OpenedFrom,
                                                          GetService<IAccountService>()->PlayerLocal());
    co_await ShowCards();
}

// Also serves as its own retry callback, so it has to cope with what an earlier failed attempt
// left behind.
Task<> XpRoadScene::ShowCards() {
    const auto response = co_await GetService<ILanguageContentService>()->GetUnlockableCategories();
    const Ref<XpRoadSceneData> data = SceneData();
    // Hides the loading indicator left by a failed attempt. This comes before the check for a
    // destroyed scene, so the indicator goes away even when the scene is gone.
    if (const auto key = std::exchange(data->LoadingKey, nullptr); key && key->IsLive()) key->Hide();
    if (IsDestroyed()) co_return;
    if (!response.Ok) {
        // Stays up after this coroutine ends; the key is kept in the scene data so that the next
        // run of ShowCards can hide it.
        data->LoadingKey = GetManager<LoadingManager>()->Show();
        Engine::DemandRetry(*this, response, Bind(this, &XpRoadScene::ShowCards));
        co_return;
    }

    const std::vector<Card> cards = BuildCards(response.Data);
    if (data->FromLevelUp()) RecordUnlocks(cards);
    // Hidden only now that there are cards to show, so a failed fetch leaves the base canvas as it
    // was.
    ShowBaseCanvas(false);
    QuilloXpRoadController_->Setup(cards, this, StartingLevel(), Bind(this, &XpRoadScene::UpdateHeaderAndNavbar));
    QuilloXpRoadController_->StartAnimation(Bind(this, &XpRoadScene::ShowBottomCard),
                                            /*delayStart=*/data->FromLevelUp());
    XpRoadSceneView_->Intro();
}

std::vector<XpRoadScene::Card> XpRoadScene::BuildCards(const std::vector<Ref<Domain::Categoria>>& categories) const {
    const Ref<Domain::PlayerLevel> playerLevel = GetService<IAccountService>()->PlayerLocal()->Level;
    const auto& features = GetService<IFeatureService>()->Features();
    return Lists::Select(GetService<IConfigService>()->Config()->XpRoadConfig->LevelInfoList, [&](const auto& info) {
        std::vector<FeatureType> unlocked;
        for (const auto& feature : features) {
            if (feature->LevelDesbloqueio == info->Level && feature->ShowOnXpRoadScene)
                unlocked.push_back(feature->Type);
        }
        // If two categories unlock at the same level, the first one wins. A level without a
        // category gets a null one, which RecordUnlocks checks for.
        const auto category =
            Lists::FirstOrDefault(categories, [&](const auto& each) { return each->LevelUnlock == info->Level; });
        return New<QuilloXpRoadData>(info, *playerLevel, SceneData()->PremiacaoRecebida, category, std::move(unlocked));
    });
}

void XpRoadScene::RecordUnlocks(const std::vector<Card>& cards) const {
    // Each call below fills in one of the four arguments. FeatureType::Unknown marks an event that
    // is about a category, a collectible or an avatar.
    const auto track = [this](FeatureType feature, const Ref<Domain::Categoria>& category,
                              const Ref<Domain::BaseCollectible>& collectible,
                              const Ref<Domain::AvatarIdentificavel>& avatar) {
        GetService<IQuilloAnalyticsService>()->item_unlocked(
            SceneId::XpRoad, GetService<IAccountService>()->PlayerLocal(), SceneData()->GameMode, feature, category,
            collectible, avatar);
    };
    const std::string language = GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language->Code;
    for (const Card& card : cards) {
        // The cards cover the whole road, so those of levels not just reached are passed over.
        if (!Lists::Contains(CurrentLevelUps_, card->LevelInfo->Level)) continue;
        for (const FeatureType feature : card->Features) track(feature, nullptr, nullptr, nullptr);
        for (const auto& avatar : card->LevelInfo->Avatares) track(FeatureType::Unknown, nullptr, nullptr, avatar);
        // Skips the rest of this card only, so features and avatars have to be tracked above it.
        if (!card->Categoria) continue;
        track(FeatureType::Unknown, card->Categoria, nullptr, nullptr);
        GetService<ILanguageContentService>()->SetCategoryRecentlyUnlocked(language, card->Categoria);
    }
    // Collectibles belong to the prize as a whole and not to a level, so they are tracked once,
    // outside the loop.
    for (const auto& collectible : SceneData()->PremiacaoRecebida->Collectibles)
        track(FeatureType::Unknown, nullptr, collectible, nullptr);
}

// Passed to StartAnimation as its callback. Until it runs, Close returns at once, which also holds
// for the back button.
void XpRoadScene::ShowBottomCard() {
    QuilloXpRoadController_->Interactable = true;
    SceneInteractable_ = true;
    if (!SceneData()->FromLevelUp()) return;
    XpRoadSceneView_->ShowContinueCard(Bind(QuilloXpRoadController_, &QuilloXpRoadController::UpdateBottomMinPosition));
}

void XpRoadScene::UpdateHeaderAndNavbar(bool showNavbar, bool showHeader) {
    showNavbar ? XpRoadTabBarView_->Show() : XpRoadTabBarView_->Hide();
    // Hiding leaves PrizeHeader_ untouched, so the preset still serves the first call that does
    // show the header.
    if (!showHeader) return HeaderController()->Hide();
    // The preset sets the counters to the amounts before the prize, so it serves only the first card.
    if (const auto preset = std::exchange(PrizeHeader_, nullptr)) return preset->Show(HeaderOrder(), /*dropDown=*/true);
    HeaderController()->Show(HeaderOrder(), nullptr, /*dropDown=*/true);
}

Task<> XpRoadScene::Close() {
    // Taking the flag down as it is read makes a second tap return here, while the missions load
    // or the outro plays.
    if (!std::exchange(SceneInteractable_, false)) co_return;
    if (ReachedMissions()) co_await LoadMissions();
    if (IsDestroyed()) co_return;
    // The canvas is back before the outro starts, and the overlay is popped only from the outro's
    // callback.
    ShowBaseCanvas(true);
    XpRoadSceneView_->Outro(Bind(this, [this] { PopOverlay(New<XpRoadSceneDataResult>(SceneData()->FromLevelUp())); }));
}

// False on a plain visit, because CurrentLevelUps_ is filled only for a level-up.
bool XpRoadScene::ReachedMissions() const {
    return Lists::Any(GetService<IFeatureService>()->Features(), [this](const auto& feature) {
        return feature->Type == FeatureType::Missoes && Lists::Contains(CurrentLevelUps_, feature->LevelDesbloqueio);
    });
}

// Of the features that a level unlocks, only the missions need anything before the player meets them.
Task<> XpRoadScene::LoadMissions() {
    ScopeGuard loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IMissionService>()->GetMissionList();
    loading.Release();
    if (response.Ok || IsDestroyed()) co_return;
    // Awaited, unlike the retry in ShowCards, because Close goes on to the outro as soon as this
    // coroutine returns.
    co_await Engine::DemandRetry(*this, response, Bind(this, &XpRoadScene::LoadMissions));
}

// A deeplink closes the road without Close.
Task<> XpRoadScene::WillDisappear() {
    // After Close this repeats a call already made, which only sets the canvas active again.
    ShowBaseCanvas(true);
    HeaderController()->HighlightCurrencies(false);
    return QuilloOverlayScene::WillDisappear();
}

void XpRoadScene::ShowBaseCanvas(bool shown) const {
    // The scene data may come without a canvas, and then there is nothing to switch.
    if (const Handle<Canvas> canvas = SceneData()->BaseCanvas) canvas->SetActive(shown);
}

}  // namespace Velkor::Quillo::Controller
