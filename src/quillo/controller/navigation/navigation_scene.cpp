/*
 * Runs the main screen. Load makes the tab bar, and DidAppear hands it this scene as listener,
 * page factory and context provider and opens the first tab. Tab changes come back through
 * OnActiveTabChanged, which records the tab and starts the loop that copies further pages ahead of
 * need. Those copies wait on an inactive shelf until Create takes one in place of a new instance.
 * Pauses, resumes and closed overlays are passed on to the page of the active tab.
 */
#include "quillo/controller/navigation/navigation_scene.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/scope_guard.h"
#include "engine/scene/stage.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/ranking/ranking_scene_data.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/controller/shop/no_lifes_alert_controller.h"
#include "quillo/controller/tab_bar/base_quillo_tab_page_controller.h"
#include "quillo/controller/tab_bar/tab_bar_controller.h"
#include "quillo/controller/tooltip/gameplay_tool_tip_controller.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/liga/i_ranking_service.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Tamsel::TabSystem;
using Engine::IAudioManager;

namespace {

/// How long a page that has just opened is left to its own first frames, which are the costly ones, before pages are
/// made ahead.
constexpr float PagePreparationDelaySeconds = 1;

}  // namespace

FIELD_TABLE(NavigationScene, (QuilloScene), TabBarTemplate_, TabPageContainer_, Content_, Tutorials_,
            ToolTipController_);

// This replaces the base's step, so the scene does not listen for notifications.
Task<> NavigationScene::Load() {
    TabBarController_ = Instantiate(TabBarTemplate_, Content_);
    return CompletedTask();
}

Task<> NavigationScene::DidLoad() {
    co_await QuilloBaseScene::DidLoad();
    // A result replaces both the intent and the origin of the scene data; without one, the data's
    // own values stand, with Home as the default tab.
    if (const auto result = TryGetSceneDataResult<NavigationSceneDataResult>()) {
        SceneData()->CurrentIntent = result->InitialIntent;
        SceneData()->Origin = result->Origin;
    }
    // WillDisappear removes this handler by an equal Bind of the same object and method, so the
    // two must be changed together. An unlock can arrive before DidAppear has set up the bar,
    // which UpdateTabBar allows for.
    GetService<Service::IFeatureService>()->OnFeatureUnlockedEvent.Add(Bind(this, &NavigationScene::UpdateTabBar));
    TaskHandler_ = New<Controller::TaskHandler>();
}

Task<> NavigationScene::WillAppear() {
    PlayTheme();
    return QuilloBaseScene::WillAppear();
}

Task<> NavigationScene::DidAppear() {
    co_await QuilloBaseScene::DidAppear();
    ToolTipController_->Init();
    TabBarController_->Init(this, TabPageContainer_);
    TabBarController_->ShowAndEnableTabs();
    // The click needs a bar that is set up and has its tabs enabled, so it comes after the two
    // calls above.
    TabBarController_->ForceClickTab(SceneData()->CurrentIntent);
    CurrentIntentInfo = SceneData()->NavigationIntentInfo;
}

Task<> NavigationScene::DidPause() {
    if (const auto page = ActivePage()) page->DidPause();
    return CompletedTask();
}

Task<> NavigationScene::DidResume() {
    co_await QuilloBaseScene::DidResume();
    if (const auto page = ActivePage()) page->DidResume();
}

Task<> NavigationScene::WillDisappear() {
    GetService<Service::IFeatureService>()->OnFeatureUnlockedEvent.Remove(Bind(this, &NavigationScene::UpdateTabBar));
    return CompletedTask();
}

Task<> NavigationScene::DidDisappear() {
    co_await QuilloBaseScene::DidDisappear();
    if (const auto page = ActivePage()) page->SceneDidDisappear();
}

Task<> NavigationScene::OnOverlayExit() {
    co_await QuilloBaseScene::OnOverlayExit();
    PlayTheme();
    // This check does not end the handling: the overlay result or the page below still gets its
    // turn.
    if (TryGetOverlaySceneDataResult<LigaResultadoResult>()) {
        GetService<Service::IRankingService>()->VerLigaResultado();
        HeaderController()->UpdateCurrencies(false);
    }
    if (const auto result = TryGetOverlaySceneDataResult<OverlaySceneDataResult>()) {
        // The next scene takes precedence, and the close callback runs only without one. In
        // neither case does the page receive OnOverlayExit.
        if (result->NextScene) {
            PushStack(result->NextScene);
        } else {
            result->CloseCallback();
            // A prize that brought a new level has been through the XP road.
            const auto page = ActivePage();
            if (page && !HeaderController()->HasSetup<HeaderSetupDefault>()) page->RestoreHeader();
        }
    } else if (const auto page = ActivePage()) {
        page->OnOverlayExit();
    }
}

void NavigationScene::OnBackClick() {
    // Back goes in steps: from another tab to Home, from the missions inside Home to the home
    // page, and only from there to the quit alert. Before the first tab has opened it does
    // nothing.
    if (!CurrentActiveTab_) return;
    const auto home = CurrentActiveTab_->PageController.As<IHomeTabPage>();
    if (!home) return TabBarController_->ForceClickTab(NavigationIntent::Home);
    if (home->ShowingMissionsContent()) return home->ReloadHomePage();
    home->OpenQuitApplicationAlert();
}

void NavigationScene::GoToShop() {
    // The origin must be read before the click, because afterwards the active page would be the
    // shop itself.
    SceneData()->Origin = ActivePage()->AnalyticsIdentifier();
    TabBarController_->ForceClickTab(NavigationIntent::Shop);
}

void NavigationScene::OpenSearchFriendsScene() {
    PushStack(New<BuscarAmigosSceneData>());
}

void NavigationScene::OpenSettingsScene() {
    Push(New<SettingsSceneData>());
}

void NavigationScene::OpenNoLifesAlert() {
    if (GetService<Service::IAccountService>()->PlayerLocal()->Bank->VidasInfinitas()) return;
    // If a pop-up task is running, the alert is dropped and not queued.
    TaskHandler_->TryExecuteNow(Bind(this, &NavigationScene::ShowNoLifesAlert));
}

Task<bool> NavigationScene::ShowNoLifesAlert() {
    const auto alert = GetManager<Tamsel::Engine::AlertManager>()->Create<NoCurrencyLifesAlertController>();
    const auto updateHeader = Bind(this, [this] { HeaderController()->UpdateCurrencies(false); });
    // The first await yields a task for the alert's closing, and the second waits for that task
    // and its answer.
    const Task<bool> closed = co_await alert->ShowFromHeader(SceneId::Navigation, updateHeader);
    co_return co_await closed;
}

Task<bool> NavigationScene::MostrarLigaResultadoSeHouver() {
    // True lets the queue go on. The false below makes TaskHandler discard the pop-ups that wait,
    // so none opens over the league result.
    if (!GetService<Service::IRankingService>()->TemLigaResultadoPraVer()) co_return true;
    OpenLeagueResultScene();
    co_return false;
}

void NavigationScene::OpenLeagueResultScene() {
    PushOverlay(New<LigaResultadoSceneData>(), /*withVisibleOverlay=*/true);
}

void NavigationScene::UpdateTabBar() {
    // Until the bar is set up there is nothing to refresh: it asks for itself then.
    if (!TabBarController_->Showing()) return;
    TabBarController_->Hide();
    TabBarController_->ShowAndEnableTabs();
}

void NavigationScene::OnActiveTabWillChange(const Ref<ActiveTab>&) {
    // The tooltip belongs to the scene and not to a page, so it would outlive the page that goes.
    ToolTipController_->HideTooltip();
    GetManager<IAudioManager>()->PlaySound(Engine::SoundEffects::TrocaDeTela);
}

void NavigationScene::OnActiveTabChanged(const Ref<ActiveTab>& newTab) {
    // Without a new tab the last one stays on record.
    if (!newTab) return;
    SceneData()->CurrentIntent = newTab->BarItemController.As<BaseQuilloTabBarItemController>()->Intent();
    CurrentActiveTab_ = newTab;
    // Counted even while PreparePages runs, since the loop compares this number to notice a
    // change. An idle loop is started again, as it ends once nothing is left to copy.
    ++TabChanges_;
    if (!PreparingPages_) PreparePages();
}

Task<> NavigationScene::PreparePages() {
    PreparingPages_ = true;
    // Clears the flag on every way out, an exception included; a flag left set would keep later
    // tab changes from starting the loop.
    const ScopeGuard done([this] { PreparingPages_ = false; });
    for (;;) {
        // If this is 3 and a tab change during the wait makes TabChanges_ 4, the round is given up
        // and a full new delay begins.
        const int changes = TabChanges_;
        co_await WaitSeconds(PagePreparationDelaySeconds);
        // The page of a later change is given its first frames too.
        if (changes != TabChanges_) continue;
        const TabPage pageTemplate = NextPageToPrepare();
        if (!pageTemplate) co_return;
        // At least one frame passes, and then more for as long as a scene was loaded in the
        // current one, so the copy does not add to a frame that is already heavy.
        do {
            co_await NextFrame();
        } while (Stage::Current().HasLoadedSceneThisFrame());
        // Waiting for a quiet frame can span a tab change too, and the template was chosen for the
        // earlier tab.
        if (changes != TabChanges_) continue;
        if (!PageShelf_) {
            // Beside the pages, deeper than they are, so that a search for a page finds the one on show first.
            PageShelf_ = GameObject::Create("PreparedPages", TabPageContainer_);
            // The shelf is switched off before the first copy goes in, so that no page starts
            // running on it.
            PageShelf_->SetActive(false);
        }
        // One page is copied per round, so three pages take at least three delays instead of one
        // long frame.
        PreparedPages_.emplace_back(pageTemplate, Instantiate(pageTemplate, PageShelf_));
    }
}

NavigationScene::TabPage NavigationScene::NextPageToPrepare() {
    // Drops entries whose copy no longer exists, so that their templates count as not ready and
    // are copied again.
    std::erase_if(PreparedPages_, [](const auto& each) { return !each.second; });
    for (const TabPage& page : TabBarController_->PagesToPrepare()) {
        if (std::ranges::find(PreparedPages_, page, &PreparedPage::first) == PreparedPages_.end()) return page;
    }
    return nullptr;
}

// Matches by template. The entry leaves the list with the page, so a copy is handed out once and
// belongs to the caller from then on.
NavigationScene::TabPage NavigationScene::TakePreparedPage(const TabPage& pageTemplate) {
    const auto prepared = std::ranges::find(PreparedPages_, pageTemplate, &PreparedPage::first);
    if (prepared == PreparedPages_.end()) return nullptr;
    const TabPage page = prepared->second;
    PreparedPages_.erase(prepared);
    return page;
}

void NavigationScene::Create(const TabPage& pageTemplate, const AnyObject& parent, Action<TabPage> onComplete) {
    if (const TabPage prepared = TakePreparedPage(pageTemplate)) {
        // Leaving the inactive shelf is what lets the prepared page begin to run.
        prepared->SetParent(parent);
        return onComplete(prepared);
    }
    onComplete(Instantiate(pageTemplate, parent));
}

void NavigationScene::Destroy(const TabPage& page) {
    page->DestroyObject();
}

Ref<ITabBarItemContext> NavigationScene::GetContextForTab(const TabItem& item) {
    // The bar may hold only items of this class, since the context is made by the item itself.
    if (!item.Is<BaseQuilloTabBarItemController>()) throw ArgumentOutOfRangeError("item");
    return item.As<BaseQuilloTabBarItemController>()->CreateContext(this);
}

Ref<ITabPageContext> NavigationScene::GetContextForTabPage(const TabPage& page) {
    if (!page.Is<BaseQuilloTabPageController>()) throw ArgumentOutOfRangeError("page");
    return page.As<BaseQuilloTabPageController>()->CreateContext(this);
}

// Also null when the active page is not of this class, so callers check before use.
Handle<BaseQuilloTabPageController> NavigationScene::ActivePage() const {
    return CurrentActiveTab_ ? CurrentActiveTab_->PageController.As<BaseQuilloTabPageController>() : nullptr;
}

void NavigationScene::PlayTheme() const {
    GetManager<IAudioManager>()->PlayMusic(Engine::Musics::HomeTheme);
}

}  // namespace Velkor::Quillo::Controller
